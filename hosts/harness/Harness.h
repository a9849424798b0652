// The real game on its baked resources, with no display, no sound device, and a clock that moves
// only when told to. The tests, the scripted player and the benchmark all stand on this.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "engine/storage/Store.h"

namespace engine::sdl {
class Fonts;
class Window;
}  // namespace engine::sdl

namespace game {

// Something that the game did to the world outside it.
struct Event {
    enum class Kind { Sound, LoopedSound, Music, StopEffects, HostCall, Url };

    int frame;
    Kind kind;
    std::string name;
};

// Stands in for the sound device and the host, and notes what they are asked.
class Recorder : public engine::Audio, public Host {
public:
    void playMusic(std::string_view name) override { note(Event::Kind::Music, name); }
    void setMusicVolume(float volume) override { musicVolume = volume; }
    void playEffect(std::string_view name, Playback playback) override;
    void stopAllEffects() override { note(Event::Kind::StopEffects, {}); }
    void setEffectsVolume(float volume) override { effectsVolume = volume; }

    std::string className() const override { return "Recorder"; }
    void callVoid(const std::string& method) override { note(Event::Kind::HostCall, method); }
    std::optional<bool> callBoolean(const std::string& method) override;
    void openUrl(const std::string& url) override { note(Event::Kind::Url, url); }

    int frame = 0;
    std::vector<Event> events;
    float musicVolume = 1;
    float effectsVolume = 1;
    std::optional<bool> hasInterstitial = false;

private:
    void note(Event::Kind kind, std::string_view name) { events.push_back({frame, kind, std::string(name)}); }
};

struct HarnessOptions {
    std::uint32_t seed = 1;
    std::optional<std::string> dataDir = {};  // Without one, progress is kept in memory.
    std::string resources = MARBLEWICK_RESOURCES;
    engine::Size frame = GameApplication::defaultFrame;
    bool drawsEveryFrame = false;        // Then pixels are loaded with each picture, as in a real window.
    std::optional<int> maxTexture = {};  // The longest texture side, if less than the renderer's own.
};

class Harness {
public:
    explicit Harness(HarnessOptions options = {});
    ~Harness();

    // Quits the game and launches it again on the same saved progress.
    void restart();
    void step(int frames = 1);
    void touch(engine::TouchPhase phase, engine::Vec2 point, int finger = 0);
    // Cuts to the screen of that class on the next frame. False if there is none.
    static bool open(std::string_view className);

    // The screen that the running scene holds.
    static engine::Node& screen();
    GameApplication& application() { return *application_; }
    Recorder& recorder() { return recorder_; }

    // An offscreen window, opened when it is first needed.
    engine::sdl::Window& window();
    void draw();
    void shot(const std::string& pngFile);

private:
    HarnessOptions options_;
    engine::Resources resources_;
    engine::Store store_;
    Recorder recorder_;
    std::unique_ptr<engine::sdl::Fonts> fonts_;
    std::unique_ptr<engine::sdl::Window> window_;
    std::unique_ptr<GameApplication> application_;
};

// The name of a class as it is written, without its namespace.
std::string classNameOf(const std::type_info& type);

}  // namespace game
