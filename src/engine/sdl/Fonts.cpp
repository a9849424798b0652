#include "engine/sdl/Fonts.h"

#include <algorithm>
#include <sstream>

namespace engine::sdl {

Fonts::Fonts(Resources& resources) : resources_(resources) {
    if (TTF_Init() != 0) fail("cannot start the font library");
}

Fonts::~Fonts() {
    fonts_.clear();
    TTF_Quit();
}

TTF_Font* Fonts::fontFor(const TextStyle& style) {
    auto& font = fonts_[{style.font, style.size, style.bold}];
    if (font) return font.get();
    std::string& file = files_[style.font];
    if (file.empty()) file = resources_.read(style.font);
    font.reset(TTF_OpenFontRW(streamOver(file), SDL_TRUE, static_cast<int>(style.size * pixelsPerUnit)));
    if (!font) throw ResourceError(style.font, SDL_GetError());
    if (style.bold) TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font.get();
}

Size Fonts::measure(const std::string& text, const TextStyle& style) {
    TTF_Font* font = fontFor(style);
    int width = 0;
    int height = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        int lineWidth = 0;
        TTF_SizeUTF8(font, line.c_str(), &lineWidth, nullptr);
        width = std::max(width, lineWidth);
        height += height == 0 ? TTF_FontHeight(font) : TTF_FontLineSkip(font);
    }
    return {static_cast<float>(width) / pixelsPerUnit, static_cast<float>(height) / pixelsPerUnit};
}

Surface Fonts::render(const std::string& text, const TextStyle& style) {
    TTF_Font* font = fontFor(style);
    TTF_SetFontWrappedAlign(font,
                            style.alignment == Alignment::Centre ? TTF_WRAPPED_ALIGN_CENTER : TTF_WRAPPED_ALIGN_LEFT);
    Surface surface(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), {255, 255, 255, 255}, 0));
    if (!surface) throw ResourceError(style.font, SDL_GetError());
    return surface;
}

}  // namespace engine::sdl
