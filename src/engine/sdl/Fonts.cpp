/*
 * Measures and draws text with SDL_ttf. Both go through fontFor, which opens a font once for each
 * file and size and keeps it open. The library works in pixels: measure converts its result back
 * to units, while render returns a surface in pixels.
 */
#include "engine/sdl/Fonts.h"

#include <algorithm>
#include <sstream>

namespace engine::sdl {
namespace {

// How many pixels wider the strokes are. The font library's own bold adds a tenth of the size,
// which closes the loops of a font that is heavy already.
int extraWeight(const TextStyle& style) {
    // A size of 100 pixels gives 2 extra, and one of 30 gives the least, 1.
    return style.bold ? std::max(1, static_cast<int>(style.size * pixelsPerUnit / 40)) : 0;
}

// The text printed over itself, each time one pixel further to the right.
Surface thickened(SDL_Surface& text, int pixels) {
    Surface thick(SDL_CreateRGBSurfaceWithFormat(0, text.w + pixels, text.h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!thick) return thick;
    // Transparent white, not black: blending a soft edge mixes in the colour beneath, and black
    // would turn it grey.
    SDL_FillRect(thick.get(), nullptr, SDL_MapRGBA(thick->format, 255, 255, 255, 0));
    // An extra weight of 2 prints three copies, at 0, 1 and 2, the last one ending at the right
    // edge.
    for (int x = 0; x <= pixels; ++x) {
        SDL_Rect place{x, 0, text.w, text.h};
        SDL_BlitSurface(&text, nullptr, thick.get(), &place);
    }
    return thick;
}

}  // namespace

Fonts::Fonts(Resources& resources) : resources_(resources) {
    if (TTF_Init() != 0) fail("cannot start the font library");
}

Fonts::~Fonts() {
    // Members are destroyed only after this body, so without this the fonts would be closed when
    // the library has already shut down.
    fonts_.clear();
    TTF_Quit();
}

TTF_Font* Fonts::fontFor(const TextStyle& style) {
    auto& font = fonts_[{style.font, style.size}];
    // A failed opening throws and leaves an empty entry behind, so the next call tries again.
    if (font) return font.get();
    // The bytes are kept by name, so a file used at several sizes is read once, and a map never
    // moves its entries, so the string stays where it is.
    std::string& file = files_[style.font];
    if (file.empty()) file = resources_.read(style.font);
    font.reset(TTF_OpenFontRW(streamOver(file), SDL_TRUE, static_cast<int>(style.size * pixelsPerUnit)));
    if (!font) throw ResourceError(style.font, SDL_GetError());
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
        width = std::max(width, lineWidth + extraWeight(style));
        // The first line counts its height and later ones the line skip: with 20 and 24, three
        // lines make 68. Empty text has no lines and measures zero both ways.
        height += height == 0 ? TTF_FontHeight(font) : TTF_FontLineSkip(font);
    }
    return {static_cast<float>(width) / pixelsPerUnit, static_cast<float>(height) / pixelsPerUnit};
}

Surface Fonts::render(const std::string& text, const TextStyle& style) {
    TTF_Font* font = fontFor(style);
    // Alignment is a state of the open font, which styles differing only in alignment share, so it
    // is set before each rendering.
    TTF_SetFontWrappedAlign(font,
                            style.alignment == Alignment::Centre ? TTF_WRAPPED_ALIGN_CENTER : TTF_WRAPPED_ALIGN_LEFT);
    // A wrap length of 0 breaks lines only at newlines.
    Surface surface(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), {255, 255, 255, 255}, 0));
    if (surface && style.bold) surface = thickened(*surface, extraWeight(style));
    // Tested after thickening, which can come back empty too.
    if (!surface) throw ResourceError(style.font, SDL_GetError());
    return surface;
}

}  // namespace engine::sdl
