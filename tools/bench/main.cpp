// marblewick-bench: the heaviest screens, each beside a floor taken in the same run. The figures to
// read are the counters; docs/performance.md explains them.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <fstream>

#include "app/Sounds.h"
#include "bench/Floor.h"
#include "bench/Situations.h"
#include "engine/sdl/Mixer.h"
#include "engine/sdl/Window.h"
#include "routes.h"

namespace game {
namespace {

using namespace engine;

constexpr int framesMeasured = 60;
constexpr int rounds = 5;
const HarnessOptions likeAWindow{.drawsEveryFrame = true};

template <class Work>
double millisecondsFor(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy, so the caller's values keep their order. There must be at least one value; for an
// even count it picks the upper of the middle two, such as index 150 of 300.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// Waiting for the drawing to finish puts the graphics work into the time measured, not just the
// queuing of commands.
void present(Harness& harness) {
    harness.draw();
    harness.window().endFrame();
    finishDrawing();
}

// Plays, steps and draws in the same order as frames() does, so the floor is measured on the same
// sequence of frames.
Tape tapeOf(const Situation& situation) {
    Tape tape;
    Harness harness;
    reach(harness, situation);
    for (int frame = 0; frame < framesMeasured; ++frame) {
        situation.play(harness, frame);
        harness.step();
        // drawFan() adds to the last frame, so this has to come before the draw.
        tape.frames.emplace_back();
        harness.application().draw(tape);
    }
    return tape;
}

void frames(benchmark::State& state, const Situation& situation) {
    const Tape tape = tapeOf(situation);
    std::vector<double> updates, wholeFrames, floors;
    int filesRead = 0;
    for ([[maybe_unused]] auto round : state) {
        {
            // The bare window lives only in this block, so it is closed before the game opens its
            // own and the two are never timed side by side.
            BareWindow bare;
            bare.load(tape.sources);
            for (const auto& frame : tape.frames) floors.push_back(millisecondsFor([&] { bare.draw(frame); }));
        }
        Harness harness(likeAWindow);
        reach(harness, situation);
        // Subtracting the count here and adding it after the frames leaves only the files read in
        // between: 40 before and 42 after add 2. The sum runs over all rounds.
        filesRead -= resources().filesRead();
        for (int frame = 0; frame < framesMeasured; ++frame) {
            updates.push_back(millisecondsFor([&] {
                situation.play(harness, frame);
                harness.step();
            }));
            // A whole frame is the update just timed plus its drawing, so the two figures come
            // from the same frame.
            wholeFrames.push_back(updates.back() + millisecondsFor([&] { present(harness); }));
        }
        filesRead += resources().filesRead();
    }
    // One shape is taped for each drawFan() call, so this counts the calls in the last frame.
    state.counters["quads"] = static_cast<double>(tape.frames.back().size());
    state.counters["update_ms"] = median(updates);
    state.counters["frame_ms"] = median(wholeFrames);
    state.counters["floor_ms"] = median(floors);
    state.counters["ratio"] = median(wholeFrames) / median(floors);
    state.counters["files_read"] = filesRead;
}

// Building lasts until the screen's first frame is shown, less what any frame of it costs.
void building(benchmark::State& state, const Situation& situation) {
    std::vector<double> builds, floors;
    for ([[maybe_unused]] auto round : state) {
        Harness harness(likeAWindow);
        reach(harness, situation);
        present(harness);  // The driver compiles its shaders once in a run, not once for each screen.
        // Goes back to the loading screen, so that the timed part opens the screen anew.
        setUpProgress(harness);
        present(harness);
        const double untilShown = millisecondsFor([&] {
            Harness::open(situation.screen);
            harness.step();
            present(harness);
        });
        // Presenting the same frame again costs only the drawing: if opening took 50 ms and this
        // takes 4, the build counts as 46.
        builds.push_back(untilShown - millisecondsFor([&] { present(harness); }));
        floors.push_back(millisecondsFor([] {
            // Decodes once more each picture that the game holds now, and drops the result. It is
            // the least that building from these files could cost.
            for (const auto& [name, picture] : pictures().loaded()) decodePicture(name);
        }));
    }
    state.counters["build_ms"] = median(builds);
    state.counters["decode_ms"] = median(floors);
    state.counters["ratio"] = median(builds) / median(floors);
}

// The work is done in a process of its own, so that its peak is nobody else's.
double peakMegabytesOf(const std::function<void()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        work();
        // Leaves without running the exit handlers or flushing the stream buffers that the fork
        // copied from the parent.
        _exit(0);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    // A child that dies of an exception also ends with a nonzero status, so no figure is taken
    // from a run cut short.
    if (status != 0) throw std::runtime_error("a measured process failed");
    // Linux gives the peak in kilobytes.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

double megabytesNow() {
    double total = 0;
    double resident = 0;
    // The file counts in pages, with the resident ones second; the total is read only to get past
    // it. With pages of 4096 bytes, 2560 of them are 10 MB.
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

double megabytesAllocated() {
    const auto heap = mallinfo2();
    // Large blocks that malloc maps on their own are not in uordblks, so hblkhd is added.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

// Fades through the game's screens in turn.
void tour(Harness& harness, std::size_t changes) {
    const RouteTable routes = allRoutes();
    // The index wraps round, so any number of changes will do, and a multiple of the table's size
    // ends on its last screen.
    for (std::size_t i = 0; i < changes; ++i) {
        fadeInto(routes[i % routes.size()].route);
        for (int half = 0; half < 2; ++half) {
            harness.step(16);
            present(harness);
        }
        // The recorder would otherwise keep every event, and its list would show up as growth in
        // memoryGrowth().
        harness.recorder().events.clear();
    }
}

void peakMemory(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        // Each side runs in a child of its own, so neither adds to the other's peak.
        const double floor = peakMegabytesOf([] { BareWindow().showAlone("MS_BG.png"); });
        const double game = peakMegabytesOf([] {
            Harness harness(likeAWindow);
            tour(harness, allRoutes().size());
            for (const Situation& situation : situations()) {
                setUpProgress(harness);
                present(harness);  // The driver keeps a screen's textures until another has been drawn.
                reach(harness, situation);
                present(harness);
            }
        });
        state.counters["bare_MB"] = floor;
        state.counters["game_MB"] = game;
        state.counters["over_MB"] = game - floor;
    }
}

void memoryGrowth(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        Harness harness(likeAWindow);
        const std::size_t lap = allRoutes().size();
        // Two laps come first, so that what is loaded once and kept is already there when the
        // starting figures are taken.
        tour(harness, 2 * lap);
        const double before = megabytesNow();
        const double allocatedBefore = megabytesAllocated();
        // Whole laps, more than 200 changes in all: a lap of 30 gives 7 laps, or 210. The tour
        // then ends on the screen where the starting figures were taken.
        const std::size_t changes = (200 / lap + 1) * lap;
        tour(harness, changes);
        state.counters["changes"] = static_cast<double>(changes);
        state.counters["resident_MB"] = megabytesNow() - before;
        state.counters["allocated_MB"] = megabytesAllocated() - allocatedBefore;
    }
}

// The sound's share of start-up: opening the device, loading every effect and starting the music,
// timed, and the resident memory that it leaves once the music has played for a while. Each round
// is a process of its own, with a device that writes its samples nowhere.
void soundStartUp(benchmark::State& state) {
    std::vector<double> startUps, residents;
    for ([[maybe_unused]] auto round : state) {
        int pipe[2];
        // Made before the fork, so that both processes hold it; the child sends its two figures
        // back through it.
        if (::pipe(pipe) != 0) throw std::runtime_error("no pipe");
        const pid_t child = fork();
        if (child == 0) {
            setenv("SDL_AUDIODRIVER", "disk", 1);
            setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
            Resources resources(MARBLEWICK_RESOURCES);
            // Taken once the resources are open, so they do not count towards the sound.
            const double before = megabytesNow();
            // Declared outside the timed work, so that the mixer is still alive and playing when
            // the memory is read.
            std::unique_ptr<sdl::Mixer> mixer;
            std::array<double, 2> measured{};
            measured[0] = millisecondsFor([&] {
                mixer = std::make_unique<sdl::Mixer>(resources);
                for (const auto effect : sounds::effects) mixer->preloadEffect(effect);
                mixer->setMusicVolume(sounds::musicVolume);
                mixer->playMusic(sounds::music);
            });
            SDL_Delay(500);
            measured[1] = megabytesNow() - before;
            if (write(pipe[1], measured.data(), sizeof measured) != sizeof measured) _exit(1);
            _exit(0);
        }
        // The parent must close its own writing end before it reads. Otherwise a child that died
        // without writing would leave the read waiting for ever instead of meeting the end of the
        // pipe.
        close(pipe[1]);
        std::array<double, 2> measured{};
        // Anything short of both figures counts as a failure.
        const bool read = ::read(pipe[0], measured.data(), sizeof measured) == sizeof measured;
        close(pipe[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (!read || status != 0) throw std::runtime_error("a measured process failed");
        startUps.push_back(measured[0]);
        residents.push_back(measured[1]);
    }
    state.counters["start_ms"] = median(startUps);
    state.counters["resident_MB"] = median(residents);
}

void registerAll() {
    // The pack holds the benchmark function and then its further arguments, such as the situation.
    // Fixing the iterations keeps the library from choosing a count of its own, so the loops over
    // state run exactly that often.
    const auto add = [](const std::string& name, int iterations, auto... function) {
        benchmark::RegisterBenchmark(name.c_str(), function...)->Iterations(iterations)->Unit(benchmark::kSecond);
    };
    // A forked child starts out with its parent's memory, which would count towards the peak.
    add("Memory/Peak", 1, peakMemory);  // First, while this process is still small and has no threads.
    add("Memory/Growth", 1, memoryGrowth);
    add("Sound/StartUp", rounds, soundStartUp);
    for (const Situation& situation : situations()) add("Frame/" + situation.name, rounds, frames, situation);
    for (const Situation& situation : situations()) add("Build/" + situation.screen, rounds, building, situation);
}

}  // namespace
}  // namespace game

int main(int argc, char** argv) try {
    // Set before any window opens, and inherited by the forked children.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    benchmark::Initialize(&argc, argv);
    game::registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
} catch (const std::exception& error) {
    engine::logError("marblewick-bench", error.what());
    return 1;
}
