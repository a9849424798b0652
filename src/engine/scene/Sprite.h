// A node that shows a picture and has that picture's size.
#pragma once

#include <string_view>

#include "engine/resources/Pictures.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
public:
    explicit Sprite(std::string_view picture, Vec2 position = {}, Vec2 scale = {1, 1});

    const std::string& picture() const { return picture_->name(); }
    void setPicture(std::string_view name);
    void setPicture(std::shared_ptr<Picture> picture);

protected:
    void draw(Painter& painter, const Transform& toScreen) override;
    Texture& texture(Painter& painter);

private:
    std::shared_ptr<Picture> picture_;
};

}  // namespace engine
