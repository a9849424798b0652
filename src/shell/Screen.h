// The base of every screen and popup: a layer that builds itself in `init`, listens to touches and
// the back key, and keeps input off for its first second so that the tap that opened it is not
// taken twice.
//
// Input is off for the whole game while any screen or popup holds a pause. A screen's pauses are its
// own: each ends by itself, when its span runs out, when the action that holds it ends, or when the
// screen goes away. Nobody switches input on. A popup owns input from the moment it opens: whatever
// its opener was holding ends then, and the popup's own first second takes over. A screen's back key
// works while input is on and the screen holds no pause of its back key.
#pragma once

#include "app/Design.h"
#include "app/Routes.h"
#include "app/Sounds.h"
#include "engine/actions/Actions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Listeners.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace game {

// Where a screen or popup lays its content: over its background and its dimmer.
inline constexpr int contentZ = 2;

// Shrinks a button to nine tenths of its resting scale and back.
engine::Action press(engine::Vec2 restingScale);
// An action that plays a sound once.
engine::Action soundEffect(std::string_view name);

class Screen : public engine::Layer, public engine::TouchListener, public engine::KeyListener {
public:
    template <class T>
    static engine::Scene createScene() {
        auto scene = std::make_unique<engine::Node>();
        open<T>(*scene, 0);
        return scene;
    }

    // Builds a popup as a child of `parent`, which hands input over to it.
    template <class T, class... Arguments>
    static T* open(engine::Node& parent, int z, Arguments&&... arguments) {
        T* screen = parent.add<T>(std::forward<Arguments>(arguments)...);
        screen->setZ(z);
        static_cast<Screen*>(screen)->start();
        if (auto* opener = dynamic_cast<Screen*>(&parent)) opener->endPauses();
        return screen;
    }

    // Input is off for `seconds`. A newer span replaces the one that is running.
    void pauseInput(float seconds);
    // Runs as `action`, and holds input off until the action ends, is stopped, or loses its node. If
    // the action leaves the screen, input stays off until the screen is gone.
    engine::Action holdingInput(engine::Action action);
    // Input stays off until this screen goes, or opens a popup.
    void holdInputToTheEnd();

protected:
    enum class Input {
        AfterOneSecond,   // The back key too.
        BackKeyAfterTwo,  // The back key a second later.
        Off,              // For the whole life of the screen.
        AsFound,          // It takes none, and keeps input off while it stays if it was off when it came.
        Untouched,        // It takes none, and pauses nothing: the desktop's question before quitting.
    };

    explicit Screen(Input input = Input::AfterOneSecond) : input_(input) {}

    virtual void init() = 0;
    // Unless overridden, the back key only switches itself off.
    virtual void onBackKey() { silenceBackKey(); }
    // Screens claim every touch, and swallow none.
    bool onTouchesBegan(const engine::Touch& /*touch*/) override { return true; }

    // The usual button press: a sound, then input off for the animation and the action.
    void pressButton(engine::Node& button, std::function<void()> action, std::string_view sound = sounds::button,
                     engine::Vec2 restingScale = {});
    // This screen's back key does nothing more.
    void silenceBackKey() { backKeySilenced_ = pauseKeys(); }
    // Loads pictures that sprites will change to, so that no file is read in the middle of a drag.
    void preload(const std::vector<std::string>& names);

private:
    void start();
    void endFirstSecond() { debounce_.release(); }
    void KeyBackOn() { backKeyWait_.release(); }
    void onKeyReleased(int keyCode) final;
    void endSpan() { span_.release(); }
    // For a press whose action is over: its pause goes, unless the screen is going.
    void endPress(engine::InputPause& pause);
    void endPauses();
    void onRemoved() override;

    Input input_;
    engine::InputPause debounce_;
    engine::InputPause span_;
    engine::InputPause toTheEnd_;
    engine::InputPause backKeyWait_;      // Its first two seconds, on the screens that wait them.
    engine::InputPause backKeySilenced_;  // For good.
    std::vector<std::weak_ptr<engine::InputPause>> heldByActions_;
    std::vector<std::shared_ptr<engine::Picture>> preloaded_;
};

}  // namespace game
