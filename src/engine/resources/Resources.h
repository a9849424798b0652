// The folder of baked files. Every picture, sound, font and property list is read through it.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// A file that is missing or makes no sense. The message names it.
class ResourceError : public std::runtime_error {
public:
    ResourceError(std::string_view name, std::string_view problem)
        : std::runtime_error("cannot load \"" + std::string(name) + "\": " + std::string(problem)) {}
};

class Resources {
public:
    explicit Resources(std::string folder) : folder_(std::move(folder)) {}

    // The file's content, or as much of its start as `limit` allows.
    std::string read(std::string_view name, std::size_t limit = std::string::npos);
    int filesRead() const { return filesRead_; }

private:
    std::string folder_;
    int filesRead_ = 0;
};

}  // namespace engine
