// The base of every screen and popup: a layer that builds itself in `init`, listens to touches and
// the back key, and keeps input off for its first second so that the tap that opened it is not
// taken twice.
//
// Input is off for the whole game while any screen or popup holds a pause. A screen's pauses are its
// own: each ends by itself, when its span runs out, when the action that holds it ends, or when the
// screen goes away. Nobody switches input on.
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

    // Builds a popup as a child of `parent`.
    template <class T, class... Arguments>
    static T* open(engine::Node& parent, int z, Arguments&&... arguments) {
        T* screen = parent.add<T>(std::forward<Arguments>(arguments)...);
        screen->setZ(z);
        static_cast<Screen*>(screen)->start();
        if (auto* opener = dynamic_cast<Screen*>(&parent)) opener->untilNextPopup_.release();
        return screen;
    }

    // Input is off for `seconds`. A newer span replaces the one that is running.
    void pauseInput(float seconds);
    // Runs as `action`, and holds input off until the action ends, is stopped, or loses its node.
    engine::Action holdingInput(engine::Action action);
    // Input stays off for the rest of this screen's life,
    void holdInputToTheEnd();
    // or until it opens its next popup.
    void holdInputUntilNextPopup();

protected:
    enum class Input {
        AfterOneSecond,
        BackKeyAfterTwo,  // Pauses leave the back key alone.
        Off,              // For the whole life of the screen.
        Untouched,
    };

    explicit Screen(Input input = Input::AfterOneSecond) : input_(input) {}

    virtual void init() = 0;
    // Unless overridden, the back key only switches itself off.
    virtual void onBackKey() { setKeypadEnabled(false); }
    // Screens claim every touch, and swallow none.
    bool onTouchesBegan(const engine::Touch& /*touch*/) override { return true; }

    // The usual button press: a sound, then input off for the animation and the action.
    void pressButton(engine::Node& button, std::function<void()> action, std::string_view sound = sounds::button);
    // Loads pictures that sprites will change to, so that no file is read in the middle of a drag.
    void preload(const std::vector<std::string>& names);

private:
    void start();
    void Touch_Enable();
    void KeyBackOn() { setKeypadEnabled(true); }
    void onKeyReleased(int keyCode) final;
    // A pause also silences this screen's back key, unless the screen keeps that apart.
    void pauseBackKey(bool paused);
    void endSpan();
    void onRemoved() override;

    Input input_;
    engine::InputPause debounce_;
    engine::InputPause span_;
    engine::InputPause toTheEnd_;
    engine::InputPause untilNextPopup_;
    std::vector<std::weak_ptr<engine::InputPause>> heldByActions_;
    std::vector<std::shared_ptr<engine::Picture>> preloaded_;
};

}  // namespace game
