// The native methods of org.marblewick.GameActivity.
#include <utility>

#include "JavaHost.h"
#include "app/Design.h"
#include "app/GameApplication.h"
#include "app/HostBridge.h"
#include "engine/sdl/Backends.h"
#include "routes.h"

namespace {

using namespace engine;
using namespace game;

// The members are built in the order they stand in, and the application uses both the back ends
// and the host, so it must stay last. It is then also the first to be destroyed.
struct Game {
    Game(JNIEnv& env, jobject activity, const std::string& resources, const std::string& data, Size frame)
        : frame(frame), backends(GameApplication::windowSettings, frame, resources, data), host(env, activity) {}

    Size frame;
    sdl::Backends backends;
    JavaHost host;
    GameApplication application{backends.platform(), host, allRoutes()};
};

// Shared by the native methods without a lock, so those that use it must be called from one
// thread.
struct State {
    std::unique_ptr<Game> game;
    bool isInsideCall = false;  // A host method may call back in, even to stop the game.
    // Asks the outermost guarded call to destroy the game once its work has returned.
    bool mustStop = false;

    // At the process's exit the VM may be gone, and a game that was never stopped is left to the system.
    ~State() { [[maybe_unused]] const Game* abandoned = game.release(); }
} state;

// C++ exceptions must not cross into Java: one ends the game and becomes a Java exception.
template <class Work>
void guarded(JNIEnv* env, Work work) {
    // Remembers whether this call came from inside another. If a host method calls stop during a
    // step, the inner call sees true and leaves the game alone; the step then finishes on a living
    // game, and the outer call destroys it.
    const bool isNested = std::exchange(state.isInsideCall, true);
    std::optional<std::string> failure;
    try {
        work();
    } catch (const std::exception& error) {
        // The text is copied because the exception is gone after the catch, while the Java
        // exception is raised last: destroying the game still uses JNI, and few JNI functions may
        // be called with an exception pending.
        failure = error.what();
        state.mustStop = true;
    }
    state.isInsideCall = isNested;
    if (!isNested && std::exchange(state.mustStop, false)) state.game.reset();
    if (failure) env->ThrowNew(env->FindClass("java/lang/RuntimeException"), failure->c_str());
}

// Does nothing unless the game is running.
template <class Work>
void withGame(JNIEnv* env, Work work) {
    if (state.game) guarded(env, [&] { work(*state.game); });
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_org_marblewick_GameActivity_start(JNIEnv* env, jobject activity, jstring resources,
                                                              jstring data, jint width, jint height) {
    // Read before guarded, which sets the flag to true for its own work.
    const bool isNested = state.isInsideCall;
    guarded(env, [&] {
        if (isNested) throw std::logic_error("the game cannot be started from one of its own host calls");
        // The old game goes first, since its destructor disconnects whichever host is connected,
        // and that would be the new one.
        state.game.reset();
        const Size frame{static_cast<float>(width), static_cast<float>(height)};
        state.game = std::make_unique<Game>(*env, activity, toString(*env, resources), toString(*env, data), frame);
    });
}

JNIEXPORT void JNICALL Java_org_marblewick_GameActivity_stop(JNIEnv* env, jobject) {
    // The game is still in use by guarded here, so it is only marked, and destroyed on the way out
    // of the outermost call.
    withGame(env, [](Game&) { state.mustStop = true; });
}

JNIEXPORT void JNICALL Java_org_marblewick_GameActivity_step(JNIEnv* env, jobject, jdouble seconds) {
    // A negative time becomes 0, and so does NaN, as it fails the comparison.
    withGame(env, [&](Game& game) { game.application.step(seconds > 0 ? seconds : 0); });
}

JNIEXPORT void JNICALL Java_org_marblewick_GameActivity_draw(JNIEnv* env, jobject) {
    withGame(env, [](Game& game) {
        game.backends.window.beginFrame();
        game.application.draw(game.backends.window);
        game.backends.window.endFrame();
    });
}

JNIEXPORT void JNICALL Java_org_marblewick_GameActivity_touch(JNIEnv* env, jobject, jint phase, jint finger, jfloat x,
                                                              jfloat y) {
    // Java passes a plain number, so values outside the enumeration are dropped before the cast.
    if (phase < 0 || phase > static_cast<jint>(TouchPhase::Cancelled)) return;
    withGame(env, [&](Game& game) {
        // Turns pixels counted from the top left into design units counted from the bottom left.
        // In a frame of 2048 x 1536, the point (512, 384) becomes (0.25, 0.75) and then (256,
        // 576).
        const Touch touch{finger, Vec2{x / game.frame.width, 1 - y / game.frame.height} * designSize.corner()};
        game.application.touch(static_cast<TouchPhase>(phase), {&touch, 1});
    });
}

JNIEXPORT void JNICALL Java_org_marblewick_GameActivity_releaseBackKey(JNIEnv* env, jobject) {
    withGame(env, [](Game& game) { game.application.releaseBackKey(); });
}

JNIEXPORT void JNICALL Java_org_marblewick_GameActivity_pause(JNIEnv* env, jobject) {
    withGame(env, [](Game& game) { game.application.didEnterBackground(); });
}

JNIEXPORT void JNICALL Java_org_marblewick_GameActivity_resume(JNIEnv* env, jobject) {
    withGame(env, [](Game& game) { game.application.willEnterForeground(); });
}

// Goes around guarded because it may come from any thread: it touches only an atomic value, not
// the shared state. It works without a game too, but the next start clears the result.
JNIEXPORT void JNICALL Java_org_marblewick_GameActivity_AfterWatchAdsReward2(JNIEnv*, jobject) {
    AfterWatchAdsReward2();
}

}  // extern "C"
