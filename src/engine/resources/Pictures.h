// Pictures by name: each is loaded once, shared, and let go when no scene uses it any more.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/Renderer.h"
#include "engine/resources/Resources.h"

namespace engine {

class Picture {
public:
    Picture(std::string name, Resources& resources);

    const std::string& name() const { return name_; }
    Size size() const { return size_; }
    // The pixels are decoded only when a renderer first asks; playing needs just the size.
    Texture& texture(Renderer& renderer);

private:
    std::string name_;
    Resources& resources_;
    Size size_;
    std::unique_ptr<Texture> texture_;
};

class Pictures {
public:
    // With a renderer, each picture's pixels are loaded along with its size.
    Pictures(Resources& resources, Renderer* renderer) : resources_(resources), renderer_(renderer) {}

    std::shared_ptr<Picture> get(std::string_view name);
    void releaseUnused();
    const auto& loaded() const { return loaded_; }

private:
    Resources& resources_;
    Renderer* renderer_;
    std::map<std::string, std::shared_ptr<Picture>, std::less<>> loaded_;
};

}  // namespace engine
