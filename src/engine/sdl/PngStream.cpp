/*
 * Decodes a PNG on a worker thread and hands it over in bands of rows through a queue. The worker
 * first publishes whether the picture is opaque, then fills bands, waiting whenever the queue is
 * full; the taking side waits in next or isOpaque. One mutex guards the queue, the opacity, the
 * end flag and the failure, and one condition variable wakes both sides. A failure is stored and
 * rethrown to the taker, after the bands decoded before it.
 */
#include "engine/sdl/PngStream.h"

#include <png.h>

#include <cstring>

#include "engine/resources/Resources.h"
#include "engine/sdl/SdlTexture.h"

namespace engine::sdl {
namespace {

// Enough to keep the uploading busy, and little beside a texture.
constexpr std::size_t bandsAhead = 3;

// Serves both callbacks below. libpng keeps its address, and the PNG's bytes are only referred to,
// so the string must outlive the decoder.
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

// libpng forbids its error handler to return. The text is copied before the jump, which abandons
// the frames the message may live in; the array's last byte stays zero to end it.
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
        png_read_info(png_, info_);
        png_set_expand(png_);
        png_set_strip_16(png_);
        png_set_gray_to_rgb(png_);
        passes_ = png_set_interlace_handling(png_);
        // Applies the requests above to info_, so that channels() gives 3 or 4, as the rows will
        // come; a palette picture with transparency gives 4.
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

PngStream::~PngStream() = default;

std::optional<PngStream::Band> PngStream::next() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !ready_.empty() || finished_; });
    // The failure is looked at only when the queue is empty, so good bands come out before it.
    // Either ending repeats on later calls.
    if (ready_.empty()) {
        if (failure_) std::rethrow_exception(failure_);
        return std::nullopt;
    }
    Band band = std::move(ready_.front());
    ready_.pop_front();
    changed_.notify_all();
    return band;
}

bool PngStream::isOpaque() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return opaque_ || finished_; });
    // decodeBands can end before setting opaque_ only by throwing, so failure_ is set here.
    if (!opaque_) std::rethrow_exception(failure_);
    return *opaque_;
}

void PngStream::decode(const std::stop_token& stop) {
    try {
        decodeBands(stop);
    } catch (...) {
        const std::lock_guard lock(mutex_);
        failure_ = std::current_exception();
    }
    const std::lock_guard lock(mutex_);
    // Set after failure_, so that whoever sees the end also sees its cause. The decoder that read
    // png_ is gone by now, so the file's bytes can go while bands still wait.
    finished_ = true;
    png_.clear();
    png_.shrink_to_fit();
    changed_.notify_all();
}

void PngStream::decodeBands(const std::stop_token& stop) {
    Decoder decoder(png_);
    if (!decoder.readHeader()) throw ResourceError(name_, decoder.error());
    const bool opaque = decoder.channels() == 3;
    {
        const std::lock_guard lock(mutex_);
        opaque_ = opaque;
    }
    changed_.notify_all();

    const auto width = static_cast<std::size_t>(decoder.width());
    const std::size_t stride = width * static_cast<std::size_t>(decoder.channels());
    const int height = decoder.height();
    // The passes of an interlaced picture refine all its rows, so it needs a buffer for the whole
    // and the outer loop runs once; otherwise one band's buffer is filled again and again. Either
    // way, 150 rows give bands of 64, 64 and 22.
    const int rowsAtOnce = decoder.isInterlaced() ? height : rowsPerBand;
    std::vector<Uint8> raw(stride * static_cast<std::size_t>(rowsAtOnce));
    std::vector<png_bytep> rows;
    for (int y = 0; y < rowsAtOnce; ++y) rows.push_back(raw.data() + stride * static_cast<std::size_t>(y));

    for (int top = 0; top < height; top += rowsAtOnce) {
        const int count = std::min(rowsAtOnce, height - top);
        if (!decoder.readRows(rows.data(), count)) throw ResourceError(name_, decoder.error());
        for (int first = 0; first < count; first += rowsPerBand) {
            Band band{top + first, std::min(rowsPerBand, count - first), {}};
            band.pixels.resize(width * static_cast<std::size_t>(band.rows));
            for (int y = 0; y < band.rows; ++y) {
                premultiply(rows[static_cast<std::size_t>(first) + static_cast<std::size_t>(y)], opaque,
                            std::span(band.pixels).subspan(width * static_cast<std::size_t>(y), width));
            }
            if (!hand(std::move(band), stop)) return;
        }
    }
}

bool PngStream::hand(Band band, const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // A stop ends a wait for room, but where there is room the band is still queued. With one band
    // queued at the stop, two more go in and the third is refused, so destroying a stream may
    // first wait for those to be decoded.
    if (!changed_.wait(lock, stop, [this] { return ready_.size() < bandsAhead; })) return false;
    ready_.push_back(std::move(band));
    changed_.notify_all();
    return true;
}

}  // namespace engine::sdl
