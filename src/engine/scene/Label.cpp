/*
 * Measures its text as soon as it is set, but typesets it only when a draw finds it in view.
 */
#include "engine/scene/Label.h"

#include "engine/Engine.h"
#include "engine/scene/Painter.h"

namespace engine {

Label::Label(std::string text, TextStyle style, Vec2 position) : style_(std::move(style)) {
    setText(std::move(text));
    setPosition(position);
}

void Label::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    setSize(typesetter().measure(text_, style_));
    // The next visible draw makes a new one. A change of colour needs none, as colour is applied
    // in drawing.
    texture_.reset();
}

void Label::draw(Painter& painter, const Transform& toScreen) {
    if (!painter.canSee(toScreen, size())) return;
    if (!texture_) texture_ = painter.renderer().typeset(text_, style_);
    painter.quad(texture_.get(), toScreen, size(), colour_.withAlpha(opacity()));
}

}  // namespace engine
