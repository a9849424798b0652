// Someone who may read the saved progress but, where the files' permissions say so, not write it.
// Tests run as root, whom no permission stops, so the reader is then the user nobody.
#pragma once

#include <functional>
#include <string>

namespace game {

// Makes a file or folder the reader's, so that only its permissions decide what the reader may do.
void giveToReader(const std::string& path);
// Runs `work` as the reader, in a child process, and returns what it wrote on standard error.
// Fails the test if the child ends in any other way than by returning from `work`.
std::string asReader(const std::function<void()>& work);

}  // namespace game
