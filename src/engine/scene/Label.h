// A node that shows text in a TrueType font, white unless told otherwise, and has the text's size.
#pragma once

#include "engine/platform/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

class Label : public Node {
public:
    Label(std::string text, TextStyle style, Vec2 position = {});

    const std::string& text() const { return text_; }
    void setText(std::string text);
    void setColour(Colour colour) { colour_ = colour; }

private:
    void draw(Painter& painter, const Transform& toScreen) override;

    std::string text_;
    TextStyle style_;
    Colour colour_ = white;
    std::unique_ptr<Texture> texture_;
};

}  // namespace engine
