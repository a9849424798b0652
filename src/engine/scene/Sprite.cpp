/*
 * Draws a shared picture over the node's whole size, in white at the node's opacity. Setting a
 * picture also sets the node's size, replacing an earlier one, and the texture is asked of the
 * picture at each draw with the painter's renderer.
 */
#include "engine/scene/Sprite.h"

#include "engine/Engine.h"
#include "engine/scene/Painter.h"

namespace engine {

Sprite::Sprite(std::string_view picture, Vec2 position, Vec2 scale) {
    setPicture(picture);
    setPosition(position);
    setScale(scale);
}

void Sprite::setPicture(std::string_view name) { setPicture(pictures().get(name)); }

void Sprite::setPicture(std::shared_ptr<Picture> picture) {
    picture_ = std::move(picture);
    setSize(picture_->size());
}

Texture& Sprite::texture(Painter& painter) { return picture_->texture(painter.renderer()); }

void Sprite::draw(Painter& painter, const Transform& toScreen) {
    if (!painter.canSee(toScreen, size())) return;
    painter.quad(&texture(painter), toScreen, size(), white.withAlpha(opacity()));
}

}  // namespace engine
