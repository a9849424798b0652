/*
 * Takes a picture's size from the PNG header alone and leaves the pixels until a renderer asks, or
 * loads them at once if Pictures has a renderer. Pictures and its callers share ownership of each
 * picture through the map.
 */
#include "engine/resources/Pictures.h"

namespace engine {
namespace {

constexpr std::string_view pngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view pngEnding = "IEND\xae\x42\x60\x82";
// The signature takes 8 bytes, then the first chunk's length and type 4 each, which puts the width
// at 16.
constexpr std::size_t pngWidthAt = 16;
constexpr std::size_t pngHeightAt = 20;
constexpr std::size_t pngHeaderSize = 24;

float bigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    // Bytes 0, 0, 2, 128 give 2 * 256 + 128 = 640. Without the cast, a signed char of 128 or more
    // would overwrite the higher bits with ones.
    for (const char byte : bytes) value = value << 8 | static_cast<std::uint8_t>(byte);
    return static_cast<float>(value);
}

}  // namespace

Picture::Picture(std::string name, Resources& resources) : name_(std::move(name)), resources_(resources) {
    const std::string header = resources.read(name_, pngHeaderSize);
    if (header.size() < pngHeaderSize || !header.starts_with(pngSignature)) {
        throw ResourceError(name_, "not a PNG picture");
    }
    size_ = {bigEndian(header.substr(pngWidthAt, 4)) / pixelsPerUnit,
             bigEndian(header.substr(pngHeightAt, 4)) / pixelsPerUnit};
}

Texture& Picture::texture(Renderer& renderer) {
    if (!texture_) {
        std::string png = resources_.read(name_);
        if (!png.ends_with(pngEnding)) throw ResourceError(name_, "the picture is cut short");
        texture_ = renderer.decode(name_, std::move(png), {size_.width * pixelsPerUnit, size_.height * pixelsPerUnit});
    }
    return *texture_;
}

std::shared_ptr<Picture> Pictures::get(std::string_view name) {
    if (const auto found = loaded_.find(name); found != loaded_.end()) return found->second;
    auto picture = std::make_shared<Picture>(std::string(name), resources_);
    // Done before the picture enters the map, so that one that throws here is not kept.
    if (renderer_) picture->texture(*renderer_);
    loaded_.emplace(name, picture);
    return picture;
}

void Pictures::releaseUnused() {
    // A count of 1 means that only the map still holds the picture.
    std::erase_if(loaded_, [](const auto& entry) { return entry.second.use_count() == 1; });
    if (renderer_) renderer_->texturesReleased();
}

}  // namespace engine
