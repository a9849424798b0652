#include "support/Drawings.h"

#include <png.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace game {

Rect drawnShare(std::string_view picture) {
    static std::map<std::string, Rect, std::less<>> known;
    if (const auto found = known.find(picture); found != known.end()) return found->second;

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const std::string file = std::string(MARBLEWICK_RESOURCES) + "/" + std::string(picture);
    if (!png_image_begin_read_from_file(&image, file.c_str())) throw std::runtime_error("cannot read " + file);
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
        throw std::runtime_error("cannot decode " + file);

    const auto width = static_cast<std::size_t>(image.width);
    const auto height = static_cast<std::size_t>(image.height);
    std::size_t left = width, right = 0, top = height, bottom = 0;  // Rows count from the top.
    for (std::size_t y = 0; y < height; ++y) {
        for (std::size_t x = 0; x < width; ++x) {
            if (pixels[(y * width + x) * 4 + 3] <= 4) continue;
            left = std::min(left, x), right = std::max(right, x + 1);
            top = std::min(top, y), bottom = std::max(bottom, y + 1);
        }
    }
    if (right == 0) throw std::runtime_error(std::string(picture) + " draws nothing");
    const auto across = [width](std::size_t x) { return static_cast<float>(x) / static_cast<float>(width); };
    const auto up = [height](std::size_t y) { return 1 - static_cast<float>(y) / static_cast<float>(height); };
    return known.emplace(picture, Rect{across(left), up(bottom), across(right), up(top)}).first->second;
}

Rect boxOf(const Sprite& sprite) { return sprite.toScreen().bounds(Rect::of(sprite.size())); }

Rect drawingOf(const Sprite& sprite) {
    const Size size = sprite.size();
    const Rect share = drawnShare(sprite.picture());
    return sprite.toScreen().bounds(
        {share.left * size.width, share.bottom * size.height, share.right * size.width, share.top * size.height});
}

std::array<float, 4> beyond(const Rect& outer, const Rect& inner) {
    return {inner.left - outer.left, inner.bottom - outer.bottom, outer.right - inner.right, outer.top - inner.top};
}

}  // namespace game
