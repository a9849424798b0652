/*
 * Reads a file, or its first bytes, into a string sized beforehand, and counts the reads that
 * succeed.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace engine {

std::string Resources::read(std::string_view name, std::size_t limit) {
    const auto path = std::filesystem::path(folder_) / name;
    std::error_code error;
    const std::size_t size = std::filesystem::file_size(path, error);
    if (error) throw ResourceError(path.string(), error.message());

    std::string content(std::min(size, limit), '\0');
    std::ifstream file(path, std::ios::binary);
    // Getting fewer bytes than asked for also fails the stream, so no partly filled string is
    // returned.
    if (!file.read(content.data(), std::ssize(content))) throw ResourceError(path.string(), "unreadable");
    ++filesRead_;
    return content;
}

}  // namespace engine
