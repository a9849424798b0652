// Measures and rasterises TrueType text. Needs no display.
#pragma once

#include <SDL_ttf.h>

#include <map>

#include "engine/platform/Typesetter.h"
#include "engine/resources/Resources.h"
#include "engine/sdl/Sdl.h"

namespace engine::sdl {

class Fonts : public Typesetter {
public:
    explicit Fonts(Resources& resources);
    ~Fonts() override;

    Size measure(const std::string& text, const TextStyle& style) override;
    // White on transparent.
    Surface render(const std::string& text, const TextStyle& style);

private:
    // Opens the font on first use. The pointer belongs to fonts_ and must not be closed by the
    // caller.
    TTF_Font* fontFor(const TextStyle& style);

    Resources& resources_;
    std::map<std::string, std::string> files_;
    // Keyed by file and size. Boldness and alignment are left out, as render applies them at each
    // call.
    std::map<std::pair<std::string, float>, Owned<TTF_Font, TTF_CloseFont>> fonts_;
};

}  // namespace engine::sdl
