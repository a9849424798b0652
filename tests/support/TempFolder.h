// A folder that lasts for one test.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace game {

class TempFolder {
public:
    TempFolder() : path_(std::filesystem::temp_directory_path() / "marblewick-XXXXXX") {
        if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() { std::filesystem::remove_all(path_); }

    const std::string& path() const { return path_; }
    std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }

    // Replaces a link by a real file, and leaves what it pointed to alone.
    void write(std::string_view name, std::string_view content) const {
        std::filesystem::remove(*this / name);
        std::ofstream(*this / name, std::ios::binary) << content;
    }
    // Fills the folder with links to the baked resources, for a test to spoil one of them.
    void linkResources() const {
        for (const auto& file : std::filesystem::directory_iterator(MARBLEWICK_RESOURCES)) {
            std::filesystem::create_symlink(file, *this / file.path().filename().string());
        }
    }

private:
    std::string path_;
};

}  // namespace game
