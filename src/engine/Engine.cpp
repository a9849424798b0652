/*
 * Keeps a pointer to the one living engine and serves the free functions from it. The constructor
 * sets the pointer and the destructor clears it. The functions follow it unchecked, so they may be
 * called only while an engine exists.
 */
#include "engine/Engine.h"

namespace engine {
namespace {

Engine* current = nullptr;

}  // namespace

Engine::Engine(const Platform& platform)
    : platform(platform), random(platform.seed), pictures(platform.resources, platform.renderer) {
    // The destructor does not run for an object whose constructor throws, so current still points
    // to the first engine.
    if (current) throw std::logic_error("only one engine can run at a time");
    // The members are built before this line, so their constructors can't use the functions below.
    current = this;
}

Engine::~Engine() { current = nullptr; }

Director& director() { return current->director; }
EventDispatcher& dispatcher() { return current->dispatcher; }
Pictures& pictures() { return current->pictures; }
Random& rng() { return current->random; }
Resources& resources() { return current->platform.resources; }
Store& store() { return current->platform.store; }
Audio& audio() { return current->platform.audio; }
Typesetter& typesetter() { return current->platform.typesetter; }
Size frameSize() { return current->platform.frameSize; }

const Dictionary& dictionary(std::string_view file) {
    auto& known = current->dictionaries;
    if (const auto found = known.find(file); found != known.end()) return found->second;
    // A map does not move its elements when it grows, so references handed out earlier stay valid.
    return known.emplace(file, Dictionary::read(resources(), file)).first->second;
}

}  // namespace engine
