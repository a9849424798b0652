// The frame of every repair task: it dims the room, shows a board and a tray, lets the player pick
// things up, drag them and drop them, and hands back to the room at the end.
//
// A popup places its pictures in `addContent`, and then says what can be picked up when, and what
// comes of it. Whatever the finger carries is carried one way, by `carry`: either the thing itself
// follows the finger, or it stays on the tray and a copy in the hand does (`rubbingTool` is such a
// copy that rubs). `draggable` is for the rest: a tap, a handle, a dispenser. All points are in the
// content layer.
//
// One finger holds one thing at a time (see `Hand`). A drop asks whether the thing `lands` on its
// target, and a drop that misses puts it back by `putBack`. A touch that the system takes away ends a
// drag the same way, as a drop that lands on nothing.
#pragma once

#include <list>
#include <map>

#include "cleaning/Hand.h"
#include "cleaning/Movable.h"
#include "cleaning/Tools.h"
#include "shell/Screen.h"

namespace game {

class TaskPopup : public Screen {
protected:
    struct Draggable {
        std::function<bool()> when;
        std::function<void(engine::Vec2 point)> pick = {};
        std::function<void(engine::Vec2 point)> drag = {};
        std::function<void()> drop = {};
    };

    struct Carrying {
        std::function<bool()> when;
        std::function<void()> picked = {};
        std::function<void()> moved = {};
        std::function<void()> dropped = {};   // Without this, the thing is put back.
        std::function<void()> returned = {};  // What else putting it back undoes.
    };

    // What the tray's picture does while its copy is in the hand.
    enum class Icon { Stays, Hides, Clears };

    static constexpr std::string_view noTray = {};

    explicit TaskPopup(std::string_view tray = "Common_Panel.png") : tray_(tray) {}

    virtual void addContent() = 0;

    engine::Layer& content() { return *content_; }
    Hand_Indication& hints() { return *hints_; }
    Rubbing& rubbing() { return *rubbing_; }
    engine::Sprite* place(std::string_view picture, engine::Vec2 position) {
        return content_->add<engine::Sprite>(picture, position);
    }
    engine::Sprite* placeHidden(std::string_view picture, engine::Vec2 position);
    // Out of the way until it is placed: a copy that the hand will hold, say.
    engine::Sprite* placeParked(std::string_view picture);
    Dirt* placeDirt(std::string_view picture, engine::Vec2 position) { return content_->add<Dirt>(picture, position); }
    Movable* placeMovable(const Carried& kind, engine::Vec2 home) { return content_->add<Movable>(kind, home); }

    // Handles are tried in the order in which they were given. One thing is held at a time.
    void draggable(const engine::Sprite* handle, Draggable behaviour);
    // The thing takes the rub marker along. If `dropped` leaves it off the screen while it is still
    // needed, it is put back.
    void carry(Movable* thing, const Carrying& carrying);
    // The icon stays on the tray, and `copy`, parked until then, is held as `held` says. Their
    // pictures are their own.
    void carry(engine::Sprite* icon, engine::Sprite* copy, const Carried& held, Icon whileHeld,
               const Carrying& carrying);
    // A tool whose copy takes its icon's place while it is held. `stroke` is called on every move.
    engine::Sprite* rubbingTool(engine::Sprite* icon, const Tool& tool, std::function<bool()> when,
                                std::function<void()> stroke);
    // From within a drop: whether the thing that is let go lands on `target`.
    bool lands(const engine::Node& thing, const engine::Node& target) const { return hand_.lands(thing, target); }
    const Hand& hand() const { return hand_; }
    // What the finger took at `handle` goes back to its place, and whatever else its `returned`
    // undoes is undone. For a thing that follows the finger itself, the handle is the thing.
    void putBack(const engine::Sprite& handle) { waysBack_.at (&handle)(); }
    // For `when`: true while the popup's `stage` is the wanted one.
    template <class Stage>
    static std::function<bool()> during(const Stage& stage, Stage wanted) {
        return [&stage, wanted] { return stage == wanted; };
    }

    // For a `draggable`: answers a pick with a tap, and puts the hinting hand away.
    void acknowledgePick();
    // Ends the drag from within: the finger holds nothing more, and no drop follows.
    void letGo() { hand_.release(); }
    // Lets go of a tool whose work is done, silences it and sends it off.
    void dismiss(engine::Sprite& tool);

    // What a part does that misses its place: it goes back to the tray, or stays where it was let go.
    enum class Miss { GoesBack, StaysPut };
    // From within a drop, the first half of a mend: `part` fits into `crack`, `mended` makes `whole`
    // whole, and the hint shows `tool` the way to the crack. False if the part missed.
    bool fitPart(Movable& part, const engine::Sprite& crack, engine::Sprite& whole, std::string_view mended,
                 const engine::Node& tool, Miss miss);

    // Replaces the hand's hint by a stroke from one thing to another.
    void showDragHint(const engine::Node& from, const engine::Node& to, float wait = 1.0f);
    // Marks a target with the pulsing ring, which may still be there after a miss.
    void showRing(engine::Vec2 target);

    enum class Ending {
        InputOn,        // The player may go on touching while the popup waits to close.
        InputOff,       // Input is off from now until the popup has closed,
        InputStaysOff,  // and, after the room's last task, until its level-complete popup is up.
    };
    // The one way a popup closes: after `seconds`, or at once, it reports to the room and goes.
    void finish(float seconds, Ending ending = Ending::InputOn);

    bool onTouchesBegan(const engine::Touch& touch) override;
    void onTouchesMoved(const engine::Touch& touch) override;
    void onTouchesEnded(const engine::Touch& touch) override;
    void onTouchLost(const engine::Touch& touch) override;

private:
    struct Carrier;

    void init() final;
    void carry(const Carrier& carrier, const Carrying& carrying);
    void take(const engine::Touch& touch, const Draggable& behaviour, engine::Vec2 point);
    void LevelComplete();

    std::string_view tray_;
    engine::Layer* content_ = nullptr;
    Hand_Indication* hints_ = nullptr;
    Rubbing* rubbing_ = nullptr;
    std::list<std::pair<const engine::Sprite*, Draggable>> draggables_;
    // How each carried thing goes back, by the handle that the finger takes it at.
    std::map<const engine::Sprite*, std::function<void()>> waysBack_;
    Hand hand_;
    Ending ending_ = Ending::InputOn;
};

}  // namespace game
