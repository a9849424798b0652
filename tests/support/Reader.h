// Someone who may read the saved progress but, where the files' permissions say so, not write it.
// Tests may run as root, whom no permission stops, so the reader is then root without the powers
// that pass over permissions: its own files' owner bits hold for it, as for any user.
#pragma once

#include <functional>
#include <string>

namespace game {

// Runs `work` as the reader, in a child process, and returns what it wrote on standard error.
// Fails the test if the child ends in any other way than by returning from `work`.
std::string asReader(const std::function<void()>& work);

}  // namespace game
