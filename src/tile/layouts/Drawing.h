// Reads a layout from a drawing in text. The layers stand side by side, lowest first, each closed
// by a bar, and go on below after an empty line:
//
//     [][][] |  ()()  |        |
//     [][][] |  ()()  |   []   |
//     [][][] |        |        |
//
// A character is half a tile wide and a line is one tile high. [] is a tile on its line, and () a
// tile half-way down to the next line. The drawing above is a pyramid of 9, 4 and 1.
#pragma once

#include <algorithm>
#include <string_view>

#include "tile/layouts/Layout.h"

namespace game {

// Where a drawing is centred on the board until it is moved.
inline constexpr Spot usualCentre{400, 515};

namespace drawing {

// Removes `text` up to and including the next `separator`, and returns what came before it.
constexpr std::string_view takeUntil(std::string_view& text, std::string_view separator) {
    const std::string_view taken = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(text.size(), taken.size() + separator.size()));
    return taken;
}

constexpr void addLayer(Layout& layout, std::string_view lines, int layer) {
    constexpr std::string_view margin = "   ";
    constexpr int half = tilePitch / 2;
    for (int y = 0; !lines.empty(); y -= tilePitch) {
        std::string_view line = takeUntil(lines, "\n").substr(margin.size());
        for (int skipped = 0; skipped < layer; ++skipped) takeUntil(line, "|");
        int x = 0;
        for (const char mark : takeUntil(line, "|")) {
            if (mark == '[') layout.add({x, y});
            if (mark == '(') layout.add({x, y - half});
            x += half;
        }
    }
}

}  // namespace drawing

consteval Layout drawn(std::string_view text) {
    Layout layout;
    drawing::takeUntil(text, "\n");
    while (!text.empty()) {
        const std::string_view lines = drawing::takeUntil(text, "\n\n");
        const auto layers = std::ranges::count(lines.substr(0, lines.find('\n')), '|');
        for (int layer = 0; layer < layers; ++layer) drawing::addLayer(layout, lines, layer);
    }
    return layout.centredOn(usualCentre);
}

}  // namespace game
