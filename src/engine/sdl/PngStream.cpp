#include "engine/sdl/PngStream.h"

#include <png.h>

#include <array>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <vector>

#include "engine/resources/Resources.h"

namespace engine::sdl {
namespace {

// Enough to keep the uploading busy, and little beside a texture.
constexpr std::size_t bandsAhead = 3;
// Only a picture as large as a background may borrow: it is drawn as soon as its screen is built,
// while the pictures of a screen's popups may wait a long time for theirs.
constexpr long borrowingPixels = 2048L * 1536;
// Most of an opaque background, which takes 9 MB as RGB, for all of them together.
constexpr std::size_t sharedBytes = 8 << 20;

// One lock and one signal for all the pictures being decoded, so that what one gives back wakes
// another that is waiting for room.
struct Sharing {
    std::mutex mutex;
    std::condition_variable_any changed;
    std::size_t spareBytes = sharedBytes;
};

Sharing& sharing() {
    static Sharing instance;
    return instance;
}

std::size_t bytesOf(const PngStream::Band& band) { return static_cast<std::size_t>(band.rows) * band.pitch; }

struct Reading {
    const std::string& bytes;
    std::size_t at = 0;
    std::array<char, 200> error{};
};

void readBytes(png_structp png, png_bytep into, std::size_t count) {
    auto& reading = *static_cast<Reading*>(png_get_io_ptr(png));
    if (reading.bytes.size() - reading.at < count) png_error(png, "the picture is cut short");
    std::memcpy(into, reading.bytes.data() + reading.at, count);
    reading.at += count;
}

[[noreturn]] void onError(png_structp png, png_const_charp message) {
    auto& reading = *static_cast<Reading*>(png_get_error_ptr(png));
    std::strncpy(reading.error.data(), message, reading.error.size() - 1);
    png_longjmp(png, 1);
}

void onWarning(png_structp /*png*/, png_const_charp /*message*/) {}

// libpng's reader. A failure inside libpng jumps back to the call that set the jump, so each call
// into it is wrapped in a function that has nothing to clean up, and answers whether it went well.
class Decoder {
public:
    explicit Decoder(const std::string& png)
        : reading_{png}, png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, &reading_, onError, onWarning)) {
        if (png_) info_ = png_create_info_struct(png_);
        if (!info_) throw std::bad_alloc();
        png_set_read_fn(png_, &reading_, readBytes);
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder() { png_destroy_read_struct(&png_, &info_, nullptr); }

    // Asks for 8-bit RGB or RGBA, whatever the file holds.
    bool readHeader() {
        if (setjmp(png_jmpbuf(png_))) return false;
        png_set_option(png_, PNG_IGNORE_ADLER32, PNG_OPTION_ON);  // Each chunk's own check covers its bytes.
        png_read_info(png_, info_);
        png_set_expand(png_);
        png_set_strip_16(png_);
        png_set_gray_to_rgb(png_);
        passes_ = png_set_interlace_handling(png_);
        png_read_update_info(png_, info_);
        return true;
    }
    // An interlaced picture comes whole, with a row for each of its rows.
    bool readRows(png_bytepp rows, int count) {
        if (setjmp(png_jmpbuf(png_))) return false;
        if (passes_ > 1) {
            png_read_image(png_, rows);
        } else {
            for (int i = 0; i < count; ++i) png_read_row(png_, rows[i], nullptr);
        }
        return true;
    }

    int width() const { return static_cast<int>(png_get_image_width(png_, info_)); }
    int height() const { return static_cast<int>(png_get_image_height(png_, info_)); }
    int channels() const { return png_get_channels(png_, info_); }
    bool isInterlaced() const { return passes_ > 1; }
    const char* error() const { return reading_.error.data(); }

private:
    Reading reading_;
    png_structp png_;
    png_infop info_ = nullptr;
    int passes_ = 1;
};

}  // namespace

PngStream::PngStream(std::string name, std::string png)
    : name_(std::move(name)), png_(std::move(png)), worker_([this](const std::stop_token& stop) { decode(stop); }) {}

PngStream::~PngStream() {
    worker_.request_stop();
    worker_.join();
    const std::lock_guard lock(sharing().mutex);
    for (const Held& held : ready_) {
        if (held.borrowed) sharing().spareBytes += bytesOf(held.band);
    }
    sharing().changed.notify_all();
}

std::optional<PngStream::Band> PngStream::next() {
    std::unique_lock lock(sharing().mutex);
    sharing().changed.wait(lock, [this] { return !ready_.empty() || finished_; });
    if (ready_.empty()) {
        if (failure_) std::rethrow_exception(failure_);
        return std::nullopt;
    }
    Held held = std::move(ready_.front());
    ready_.pop_front();
    if (held.borrowed) {
        sharing().spareBytes += bytesOf(held.band);
    } else {
        --ownHeld_;
    }
    sharing().changed.notify_all();
    return std::move(held.band);
}

bool PngStream::isOpaque() {
    std::unique_lock lock(sharing().mutex);
    sharing().changed.wait(lock, [this] { return opaque_ || finished_; });
    if (!opaque_) std::rethrow_exception(failure_);
    return *opaque_;
}

std::size_t PngStream::bytesToLend() {
    const std::lock_guard lock(sharing().mutex);
    return sharing().spareBytes;
}

void PngStream::decode(const std::stop_token& stop) {
    try {
        decodeBands(stop);
    } catch (...) {
        const std::lock_guard lock(sharing().mutex);
        failure_ = std::current_exception();
    }
    const std::lock_guard lock(sharing().mutex);
    finished_ = true;
    png_.clear();
    png_.shrink_to_fit();
    sharing().changed.notify_all();
}

void PngStream::decodeBands(const std::stop_token& stop) {
    Decoder decoder(png_);
    if (!decoder.readHeader()) throw ResourceError(name_, decoder.error());
    const bool opaque = decoder.channels() == 3;
    {
        const std::lock_guard lock(sharing().mutex);
        opaque_ = opaque;
    }
    sharing().changed.notify_all();

    const std::size_t pitch = static_cast<std::size_t>(decoder.width()) * static_cast<std::size_t>(decoder.channels());
    const int height = decoder.height();
    const int rowsAtOnce = decoder.isInterlaced() ? height : rowsPerBand;
    const bool mayBorrow = long{decoder.width()} * height >= borrowingPixels;
    std::vector<png_bytep> rows(static_cast<std::size_t>(rowsAtOnce));
    for (int top = 0; top < height; top += rowsAtOnce) {
        Band band{top, std::min(rowsAtOnce, height - top), pitch, nullptr};
        band.bytes = std::make_unique_for_overwrite<Uint8[]>(pitch * static_cast<std::size_t>(band.rows));
        for (int y = 0; y < band.rows; ++y)
            rows[static_cast<std::size_t>(y)] = band.bytes.get() + pitch * static_cast<std::size_t>(y);
        if (!decoder.readRows(rows.data(), band.rows)) throw ResourceError(name_, decoder.error());
        if (!hand(std::move(band), mayBorrow, stop)) return;
    }
}

// A band beyond the picture's own few is lent from what all of them share, if there is enough left.
bool PngStream::hand(Band band, bool mayBorrow, const std::stop_token& stop) {
    const std::size_t bytes = bytesOf(band);
    std::unique_lock lock(sharing().mutex);
    const auto room = [&] { return ownHeld_ < bandsAhead || (mayBorrow && sharing().spareBytes >= bytes); };
    if (!sharing().changed.wait(lock, stop, room)) return false;
    const bool borrowed = ownHeld_ == bandsAhead;
    if (borrowed) {
        sharing().spareBytes -= bytes;
    } else {
        ++ownHeld_;
    }
    ready_.push_back({std::move(band), borrowed});
    sharing().changed.notify_all();
    return true;
}

}  // namespace engine::sdl
