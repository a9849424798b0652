/*
 * Measures what a sprite really draws, by decoding its picture's alpha and carrying the result
 * through the sprite's transform to the screen. A picture is decoded on first use and then kept
 * for the whole run, in a cache without a lock, so call these from one thread. Pixel rows count
 * from the top while sprites and shares count from the bottom, so each conversion turns y over.
 */
#include "support/Drawings.h"

#include <png.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace game {

namespace {

// A baked picture's alpha, rows from the top, and the share of it that is drawn.
struct Pixels {
    std::size_t width = 0;
    std::size_t height = 0;
    std::vector<png_byte> alpha;
    Rect drawn;

    // Doesn't check the range: x must be below width and y below height.
    bool isDrawn(std::size_t x, std::size_t y) const { return alpha[y * width + x] > 4; }
};

const Pixels& pixelsOf(std::string_view picture) {
    // A map's entries don't move when others are added, so the references handed out stay valid.
    // The transparent comparison looks a string_view up without making a string.
    static std::map<std::string, Pixels, std::less<>> known;
    if (const auto found = known.find(picture); found != known.end()) return found->second;

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const std::string file = std::string(MARBLEWICK_RESOURCES) + "/" + std::string(picture);
    if (!png_image_begin_read_from_file(&image, file.c_str())) throw std::runtime_error("cannot read " + file);
    // Has to be set before the size is taken and the reading finished: libpng then converts to two
    // bytes a pixel, grey and alpha, of which only the second is kept.
    image.format = PNG_FORMAT_GA;
    std::vector<png_byte> greyAndAlpha(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, greyAndAlpha.data(), 0, nullptr))
        throw std::runtime_error("cannot decode " + file);
    Pixels pixels{image.width, image.height, std::vector<png_byte>(greyAndAlpha.size() / 2), {}};
    for (std::size_t i = 0; i < pixels.alpha.size(); ++i) pixels.alpha[i] = greyAndAlpha[2 * i + 1];

    // Starts as an inside-out box that the first drawn pixel sets right. Right and bottom are one
    // past the last drawn pixel, so a right of 0 means that none was found.
    std::size_t left = pixels.width, right = 0, top = pixels.height, bottom = 0;
    for (std::size_t y = 0; y < pixels.height; ++y) {
        for (std::size_t x = 0; x < pixels.width; ++x) {
            if (!pixels.isDrawn(x, y)) continue;
            left = std::min(left, x), right = std::max(right, x + 1);
            top = std::min(top, y), bottom = std::max(bottom, y + 1);
        }
    }
    if (right == 0) throw std::runtime_error(std::string(picture) + " draws nothing");
    const auto across = [&](std::size_t x) { return static_cast<float>(x) / static_cast<float>(pixels.width); };
    // With rows 2 to 5 drawn out of 10, top is 2 and bottom is 6, which gives shares of 0.8 and
    // 0.4.
    const auto up = [&](std::size_t y) { return 1 - static_cast<float>(y) / static_cast<float>(pixels.height); };
    pixels.drawn = {across(left), up(bottom), across(right), up(top)};
    return known.emplace(picture, std::move(pixels)).first->second;
}

}  // namespace

Rect drawnShare(std::string_view picture) { return pixelsOf(picture).drawn; }

bool drawsAt(const Sprite& sprite, Vec2 point) {
    const Pixels& pixels = pixelsOf(sprite.picture());
    // Undoing the transform takes the point into the sprite's own units, which are then scaled to
    // pixels, as the two sizes may differ.
    const Vec2 local = sprite.toScreen().undo(point);
    const Size size = sprite.size();
    const float x = local.x / size.width * static_cast<float>(pixels.width);
    const float y = (1 - local.y / size.height) * static_cast<float>(pixels.height);
    // Must come before the casts, since a negative float has no defined value as an unsigned
    // number.
    if (x < 0 || y < 0 || x >= static_cast<float>(pixels.width) || y >= static_cast<float>(pixels.height)) return false;
    return pixels.isDrawn(static_cast<std::size_t>(x), static_cast<std::size_t>(y));
}

Rect boxOf(const Sprite& sprite) { return sprite.toScreen().bounds(Rect::of(sprite.size())); }

Rect drawingOf(const Sprite& sprite) {
    const Size size = sprite.size();
    const Rect share = drawnShare(sprite.picture());
    return sprite.toScreen().bounds(
        {share.left * size.width, share.bottom * size.height, share.right * size.width, share.top * size.height});
}

// A side is negative where `inner` sticks out: left edges at 0 and -5 give -5.
std::array<float, 4> beyond(const Rect& outer, const Rect& inner) {
    return {inner.left - outer.left, inner.bottom - outer.bottom, outer.right - inner.right, outer.top - inner.top};
}

}  // namespace game
