// Marblewick in a desktop window.
#include <filesystem>
#include <iostream>
#include <optional>

#include "DesktopHost.h"
#include "app/Design.h"
#include "app/GameApplication.h"
#include "engine/sdl/Backends.h"
#include "engine/sdl/Input.h"
#include "routes.h"

using namespace engine;

namespace game {
namespace {

constexpr std::string_view help = R"(usage: marblewick [--data-dir DIR] [--resources DIR] [--max-texture N]

  --data-dir DIR    keep progress in DIR (default: $XDG_DATA_HOME/marblewick,
                    or ~/.local/share/marblewick)
  --resources DIR   load pictures and sounds from DIR (default: beside the program)
  --max-texture N   draw as on a graphics card that holds no texture side over N
                    pixels, N at least 2048 (default: the card's own limit)
  --help            show this text

Play with the mouse or by touch. The wheel zooms a hidden-object picture, and Escape goes back.
)";

// Holds the choices from the command line. parseOptions fills the two folders by position, so they
// must stay the first two members, in this order.
struct Options {
    std::string dataDir;
    std::string resources;
    bool wantsHelp = false;
    std::optional<int> maxTexture = {};
};

// An XDG_DATA_HOME that is set but empty counts as unset. With "/data" there the result is
// "/data/marblewick"; with neither variable set it is "./.local/share/marblewick", under the
// working directory.
std::string userDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data) return std::string(data) + "/marblewick";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/marblewick";
}

int textureLimit(const std::string& value) {
    std::size_t end = 0;
    int pixels = 0;
    try {
        // stoi stops at the first character that does not fit and stores its position in end, so
        // "4096px" gives 4096 with end at 4 of 6 characters and is refused below. An empty text or
        // a number too large for an int throws a logic_error, which becomes end 0 and the same
        // refusal.
        pixels = std::stoi(value, &end);
    } catch (const std::logic_error&) {
        end = 0;
    }
    if (end == 0 || end != value.size() || pixels < sdl::smallestTextureLimit) {
        throw std::runtime_error("--max-texture needs a number of pixels, at least " +
                                 std::to_string(sdl::smallestTextureLimit));
    }
    return pixels;
}

Options parseOptions(std::span<char*> arguments) {
    // The defaults are set first and flags overwrite them, so the last of a repeated flag wins.
    // /proc/self/exe links to the running program, which keeps the default resources folder
    // independent of the working directory.
    Options options{userDataFolder(), std::filesystem::read_symlink("/proc/self/exe").parent_path() / "resources"};
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string flag = *next++;
        if (flag == "--help") {
            options.wantsHelp = true;
        } else if (flag == "--data-dir" || flag == "--resources") {
            if (next == arguments.end()) throw std::runtime_error(flag + " needs a folder");
            (flag == "--data-dir" ? options.dataDir : options.resources) = *next++;
        } else if (flag == "--max-texture") {
            // A missing value is passed on as an empty text, which textureLimit refuses.
            options.maxTexture = textureLimit(next == arguments.end() ? "" : *next++);
        } else {
            throw std::runtime_error("unknown option " + flag + "; try --help");
        }
    }
    return options;
}

// Keeps frames to a steady beat by sleeping, whatever the display's own rate.
class FrameClock {
public:
    // Returns the time that the coming frame covers: exactly one interval, unless beats were missed.
    double waitForBeat() {
        beat_ += interval;
        std::this_thread::sleep_until(beat_);
        // At 60 frames a second, waking 5 ms late still returns 16.7 ms, and the next beat is
        // counted from the due time, so small delays do not add up. Waking 50 ms late returns 66.7
        // ms.
        const Seconds late = Clock::now() - beat_;
        if (late < interval) return interval.count();
        // Without this the sleeps for the missed beats would return at once, and the frames would
        // come in a burst.
        beat_ += late;
        return (interval + late).count();
    }

private:
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    static constexpr Seconds interval{GameApplication::windowSettings.frameInterval};

    std::chrono::time_point<Clock, Seconds> beat_ = Clock::now();
};

// The order of the locals matters, as they are destroyed in reverse: the input goes before the
// application that its handlers call, and the application disconnects the host while the host and
// the back ends still exist.
void play(const Options& options) {
    sdl::Backends backends(GameApplication::windowSettings, GameApplication::defaultFrame, options.resources,
                           options.dataDir);
    sdl::Window& window = backends.window;
    // The limit is set before the application is built, because its constructor already opens the
    // first screen.
    if (options.maxTexture) window.limitTextures(*options.maxTexture);
    DesktopHost host;
    GameApplication application(backends.platform(), host, allRoutes());

    const sdl::Input::Handlers handlers{
        .touch = [&](TouchPhase phase, std::span<const Touch> touches) { application.touch(phase, touches); },
        .backKey = [&] { application.releaseBackKey(); },
        .minimise = [&](bool away) { away ? application.didEnterBackground() : application.willEnterForeground(); },
        .quit = [&] { host.quit(); },
    };
    sdl::Input input(designSize, handlers);

    // Quitting only raises a flag in the host, so the frame in progress is finished before the
    // loop ends.
    for (FrameClock clock; !host.wantsToQuit();) {
        if (!director().isAnimating()) sdl::Input::wait();
        const double dt = clock.waitForBeat();
        input.poll(window.size());
        application.step(dt);
        window.beginFrame();
        application.draw(window);
        window.endFrame();
    }
}

}  // namespace
}  // namespace game

int main(int argc, char** argv) try {
    const game::Options options = game::parseOptions({argv + 1, argv + argc});
    if (options.wantsHelp) {
        std::cout << game::help;
    } else {
        game::play(options);
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "marblewick: " << error.what() << '\n';
    return 1;
}
