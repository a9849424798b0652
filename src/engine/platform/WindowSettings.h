// What an application asks of the window and its GL context.
#pragma once

namespace engine {

struct WindowSettings {
    const char* title;
    int redBits, greenBits, blueBits, alphaBits;
    int depthBits, stencilBits;
    int multisamples;
    double frameInterval;
};

}  // namespace engine
