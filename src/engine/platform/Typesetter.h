// Measures text. Apart from the renderer, since labels have a size even when nothing is drawn.
#pragma once

#include <string>

#include "engine/Geometry.h"

namespace engine {

// Pictures and text have this many pixels for each design unit.
inline constexpr float pixelsPerUnit = 2;

enum class Alignment { Left, Centre };

struct TextStyle {
    std::string font;
    float size = 0;
    bool bold = false;
    Alignment alignment = Alignment::Left;
};

class Typesetter {
public:
    virtual ~Typesetter() = default;
    virtual Size measure(const std::string& text, const TextStyle& style) = 0;
};

}  // namespace engine
