// Large pictures, decoded a band of rows at a time on threads of their own.
#include <gmock/gmock.h>
#include <png.h>

#include "engine/sdl/PngStream.h"

namespace game {
namespace {

using engine::sdl::PngStream;

struct Shape {
    int width;
    int height;
    int channels;  // 3 for RGB, 4 for RGBA.
    bool interlaced = false;

    // The bytes in one row at 8 bits a channel, without padding: 300 RGB pixels take 900.
    std::size_t pitch() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(channels); }
};

// Every byte differs from its neighbours, so that a row or a channel out of place shows.
std::vector<Uint8> patternFor(const Shape& shape) {
    std::vector<Uint8> bytes(shape.pitch() * static_cast<std::size_t>(shape.height));
    // i * 7 alone repeats every 256 bytes, so all rows of a 6144-byte pitch would be alike. The i
    // / 251 term shifts them: byte 0 is 0, and byte 6144, which starts the next row, is 24.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<Uint8>(i * 7 + i / 251);
    return bytes;
}

// Encodes the pixels as a PNG in memory. PNG is lossless, so a decoder must give back exactly
// these bytes.
std::string pngOf(const Shape& shape, const std::vector<Uint8>& bytes) {
    std::string file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng calls this with each piece of output, and the pointer given here comes back through
    // png_get_io_ptr, so the pieces gather in `file` in order.
    png_set_write_fn(
        png, &file,
        [](png_structp writer, png_bytep data, std::size_t size) {
            static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<const char*>(data), size);
        },
        nullptr);
    // Level 1 trades size for speed and has no effect on the decoded pixels.
    png_set_compression_level(png, 1);
    png_set_IHDR(png, info, static_cast<png_uint_32>(shape.width), static_cast<png_uint_32>(shape.height), 8,
                 shape.channels == 3 ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA,
                 shape.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_bytep> rows;
    // These point into `bytes` rather than copy it, so it must stay alive and unchanged until
    // png_write_png returns. The cast is there because libpng takes rows that are not const.
    for (int y = 0; y < shape.height; ++y)
        rows.push_back(const_cast<Uint8*>(&bytes[shape.pitch() * static_cast<std::size_t>(y)]));
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return file;
}

// The last is as large as a background, and so may run ahead on what all the pictures share.
TEST(PngStream, HandsOverEveryRowOnceInOrderAndGivesBackWhatItBorrowed) {
    const std::size_t lendable = PngStream::bytesToLend();
    for (const Shape& shape :
         {Shape{300, 130, 3}, Shape{301, 129, 4}, Shape{45, 150, 4, true}, Shape{7, 1, 3}, Shape{2048, 1536, 3}}) {
        SCOPED_TRACE(std::to_string(shape.width) + " x " + std::to_string(shape.height) + " x " +
                     std::to_string(shape.channels) + (shape.interlaced ? ", interlaced" : ""));
        const std::vector<Uint8> expected = patternFor(shape);
        std::vector<Uint8> received;
        {
            // The stream lives in a scope of its own, so that it is gone before the lendable bytes
            // are counted again.
            PngStream stream("test.png", pngOf(shape, expected));
            EXPECT_EQ(stream.isOpaque(), shape.channels == 3);
            while (const auto band = stream.next()) {
                ASSERT_EQ(band->pitch, shape.pitch());
                // The band must start where the last one ended. A skipped row makes top * pitch
                // larger than what was received, and a repeated one makes it smaller.
                ASSERT_EQ(static_cast<std::size_t>(band->top) * band->pitch, received.size());
                received.insert(received.end(), band->bytes.get(),
                                band->bytes.get() + band->pitch * static_cast<std::size_t>(band->rows));
            }
        }
        EXPECT_TRUE(received == expected);
        EXPECT_EQ(PngStream::bytesToLend(), lendable);
    }
}

TEST(PngStream, GivesBackWhatItBorrowedWhenLetGoHalfRead) {
    const std::size_t lendable = PngStream::bytesToLend();
    const Shape background{2048, 1536, 3};
    const std::string png = pngOf(background, patternFor(background));
    // Let go before any band is taken, after the first, and well into the picture. Wherever the
    // decoding has got to by then, destroying the stream must return all that it borrowed.
    for (const int bandsRead : {0, 1, 10}) {
        {
            PngStream stream("background.png", png);
            for (int i = 0; i < bandsRead; ++i) ASSERT_TRUE(stream.next());
        }
        EXPECT_EQ(PngStream::bytesToLend(), lendable) << bandsRead << " bands read";
    }
}

}  // namespace
}  // namespace game
