// What an application asks of the window and its GL context.
#pragma once

#include "engine/Colour.h"

namespace engine {

struct WindowSettings {
    const char* title;
    int redBits, greenBits, blueBits, alphaBits;
    int depthBits, stencilBits;
    int multisamples;
    double frameInterval;
    // What the window shows where the scene draws nothing.
    Colour background = black;
};

}  // namespace engine
