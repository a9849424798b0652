// Decodes a large picture on a thread of its own, a band of rows at a time and only a few bands
// ahead of whoever takes them, so that the whole picture never lies in memory beside its texture.
#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/sdl/Sdl.h"

namespace engine::sdl {

class PngStream {
public:
    struct Band {
        int top = 0;
        int rows = 0;
        std::vector<SDL_Color> pixels;  // Premultiplied, the whole width of the picture.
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

private:
    void decode(const std::stop_token& stop);
    void decodeBands(const std::stop_token& stop);
    // False if it has been told to stop.
    bool hand(Band band, const std::stop_token& stop);

    std::string name_;
    std::string png_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<Band> ready_;
    std::optional<bool> opaque_;
    bool finished_ = false;
    std::exception_ptr failure_;
    std::jthread worker_;  // Last, so that it starts when all else is ready and stops first.
};

}  // namespace engine::sdl
