// The frame of every repair task: it dims the room, shows a board and a tray, lets the player pick
// things up, drag them and drop them, and hands back to the room at the end.
//
// A popup places its pictures in `addContent` and says, with `draggable`, what can be picked up
// when, and what dragging and dropping it do. All points are in the content layer.
#pragma once

#include <list>

#include "cleaning/Tools.h"
#include "shell/Screen.h"

namespace game {

class TaskPopup : public Screen {
protected:
    struct Draggable {
        std::function<bool()> when;
        std::function<void(Vec2 point)> pick = {};
        std::function<void(Vec2 point)> drag = {};
        std::function<void()> drop = {};
    };

    static constexpr std::string_view noTray = {};

    explicit TaskPopup(std::string_view tray = "Common_Panel.png") : tray_(tray) {}

    virtual void addContent() = 0;

    Layer& content() { return *content_; }
    Hand_Indication& hints() { return *hints_; }
    Rubbing& rubbing() { return *rubbing_; }
    Sprite* place(std::string_view picture, Vec2 position) { return content_->add<Sprite>(picture, position); }
    Sprite* placeHidden(std::string_view picture, Vec2 position);

    // Handles are tried in the order in which they were given. One thing is held at a time.
    void draggable(const Sprite* handle, Draggable behaviour);
    // Answers a pick with a tap, and puts the hinting hand away.
    void acknowledgePick();
    // The plainest draggable: it jumps to the finger and stays right under it.
    void carry(Sprite* thing, std::function<bool()> when, std::function<void()> drop);
    // For a tool that has one picture in the hand and another on the tray.
    void take(Sprite& tool, std::string_view heldPicture);
    static void returnToTray(Sprite& tool, std::string_view trayPicture, Vec2 home);
    // For `when`: true while the popup's `stage` is the wanted one.
    template <class Stage>
    static std::function<bool()> during(const Stage& stage, Stage wanted) {
        return [&stage, wanted] { return stage == wanted; };
    }
    // A thing that is picked up in silence and itself follows the finger, `grip` away from it.
    void carryQuietly(Sprite* thing, Vec2 grip, std::function<bool()> when, std::function<void()> drop);
    // Adds a tool that takes its icon's place while it is held, and carries the rub marker. `stroke`
    // is called on every move.
    Sprite* rubbingTool(Sprite* icon, const Tool& tool, std::function<bool()> when, std::function<void()> stroke);
    // Ends the drag from within: the finger holds nothing more, and no drop follows.
    void letGo() { held_ = nullptr; }
    // Lets go of a tool whose work is done, silences it and sends it off.
    void dismiss(Sprite& tool);

    // Replaces the hand's hint by a stroke from one thing to another.
    void showDragHint(const Node& from, const Node& to, float wait = 1.0f);

    // Schedules LevelComplete.
    void finishAfter(float seconds);
    // Reports to the room and closes the popup. Input is switched back on, unless `keepInputOff`
    // has left that to the level-complete popup.
    void LevelComplete();
    void keepInputOff() { restoresInput_ = false; }

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

private:
    void init() final;

    std::string_view tray_;
    Layer* content_ = nullptr;
    Hand_Indication* hints_ = nullptr;
    Rubbing* rubbing_ = nullptr;
    std::list<std::pair<const Sprite*, Draggable>> draggables_;
    const Draggable* held_ = nullptr;
    bool restoresInput_ = true;
};

}  // namespace game
