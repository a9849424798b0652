// Everything that a host needs for playing in a real window, with real sound and saved progress.
#pragma once

#include <random>

#include "engine/Engine.h"
#include "engine/sdl/Mixer.h"
#include "engine/sdl/Window.h"
#include "engine/storage/Store.h"

namespace engine::sdl {

struct Backends {
    Backends(const WindowSettings& settings, Size frame, std::string resourceFolder, const std::string& dataFolder)
        : resources(std::move(resourceFolder)),
          window(settings, frame, Window::Display::Real, fonts),
          store(dataFolder) {}

    Platform platform() { return {resources, store, *audio, fonts, &window, window.size(), std::random_device()()}; }

    Resources resources;
    Fonts fonts{resources};
    Window window;
    Store store;
    std::unique_ptr<Audio> audio = Mixer::openOrSilent(resources);
};

}  // namespace engine::sdl
