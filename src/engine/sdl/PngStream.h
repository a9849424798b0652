// Decodes a large picture on a thread of its own, a band of rows at a time, so that the whole picture
// never lies in memory beside its texture. Each picture may run a few bands ahead of whoever takes
// them, and all of them together may borrow a few megabytes more, which lets a background go on
// decoding while the rest of its screen is built.
#pragma once

#include <deque>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/sdl/Sdl.h"

namespace engine::sdl {

class PngStream {
public:
    struct Band {
        int top = 0;
        int rows = 0;
        std::size_t pitch = 0;
        std::unique_ptr<Uint8[]> bytes;  // As the file has them: 8-bit RGB, or straight RGBA.
    };

    static constexpr int rowsPerBand = 64;

    PngStream(std::string name, std::string png);
    PngStream(const PngStream&) = delete;
    PngStream& operator=(const PngStream&) = delete;
    ~PngStream();

    // Waits for the next band, or for the end. Throws a ResourceError if the picture is damaged.
    std::optional<Band> next();
    // Whether the picture has no alpha channel. Waits for its header.
    bool isOpaque();
    // What the pictures being decoded may still borrow, all together.
    static std::size_t bytesToLend();

private:
    struct Held {
        Band band;
        bool borrowed = false;
    };

    void decode(const std::stop_token& stop);
    void decodeBands(const std::stop_token& stop);
    // False if it has been told to stop.
    bool hand(Band band, bool mayBorrow, const std::stop_token& stop);

    std::string name_;
    std::string png_;
    std::deque<Held> ready_;
    std::size_t ownHeld_ = 0;
    std::optional<bool> opaque_;
    bool finished_ = false;
    std::exception_ptr failure_;
    std::jthread worker_;  // Last, so that it starts when all else is ready and stops first.
};

}  // namespace engine::sdl
