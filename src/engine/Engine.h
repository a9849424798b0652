// The engine as a whole. A host builds one on its platform's back ends and steps it; while it
// lives, the functions at the end of this file reach its services from anywhere on its thread.
#pragma once

#include "engine/Random.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/Audio.h"
#include "engine/resources/Dictionary.h"
#include "engine/resources/Pictures.h"
#include "engine/scene/Director.h"

namespace engine {

class Store;

// All of these must outlive the engine.
struct Platform {
    Resources& resources;
    Store& store;
    Audio& audio;
    Typesetter& typesetter;
    Renderer* renderer;  // Null if frames are not going to be drawn, or only now and then.
    Size frameSize;      // In pixels.
    std::uint32_t seed;
};

struct Engine {
    explicit Engine(const Platform& platform);
    ~Engine();

    Platform platform;
    Random random;
    Pictures pictures;
    std::map<std::string, Dictionary, std::less<>> dictionaries;
    EventDispatcher dispatcher;
    Director director;
};

Director& director();
EventDispatcher& dispatcher();
Pictures& pictures();
Random& rng();
Resources& resources();
Store& store();
Audio& audio();
Typesetter& typesetter();
Size frameSize();
// The property list of that name, which is read only the first time.
const Dictionary& dictionary(std::string_view file);

}  // namespace engine
