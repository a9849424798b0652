// The base of every screen and popup: a layer that builds itself in `init`, listens to touches and
// the back key, and keeps input off for its first second so that the tap that opened it is not
// taken twice.
//
// There is one input switch for the whole game. Whoever turns it off must see to it that something
// turns it on again: a pause that ends, or the next screen or popup.
#pragma once

#include "app/Design.h"
#include "app/Routes.h"
#include "app/Sounds.h"
#include "engine/actions/Actions.h"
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
        return screen;
    }

    // Both switch the dispatcher and this screen's back key.
    void Touch_Enable();
    void Touch_Disable();
    void pauseInput(float seconds);

protected:
    enum class Input {
        AfterOneSecond,
        BackKeyAfterTwo,  // Touch_Enable switches the dispatcher alone.
        Off,              // Left for the next screen to switch on.
        Untouched,
    };

    explicit Screen(Input input = Input::AfterOneSecond) : input_(input) {}

    virtual void init() = 0;
    // Unless overridden, the back key only switches itself off.
    virtual void onBackKey() { setKeypadEnabled(false); }
    // Screens claim every touch, and swallow none.
    bool onTouchesBegan(const engine::Touch& /*touch*/) override { return true; }

    // The usual button press: a sound, input off, the animation, and then the action.
    void pressButton(engine::Node& button, std::function<void()> action, std::string_view sound = sounds::button);
    // Loads pictures that sprites will change to, so that no file is read in the middle of a drag.
    void preload(const std::vector<std::string>& names);

private:
    void start();
    void KeyBackOn() { setKeypadEnabled(true); }
    void onKeyReleased(int keyCode) final;

    Input input_;
    std::vector<std::shared_ptr<engine::Picture>> preloaded_;
};

}  // namespace game
