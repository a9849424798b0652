// A player who knows how rooms go: it can get into any room and do its tidying and cleaning,
// which leaves a room's own tests with that room's tasks.
#pragma once

#include <map>
#include <optional>
#include <set>

#include "cleaning/Room.h"
#include "support/Player.h"

namespace game {

// Whether a task popup is up over the running room.
bool taskPopupIsOpen();

// The class of each room's screen, in the order of the room table, with the number of tasks on its
// sheet. Plays a game of its own to read them, and so is for making a list of tests before any runs.
std::vector<std::pair<std::string, std::size_t>> everyRoomsTasks();

class RoomPlayer : public Player {
public:
    // From the room chooser, by scrolling to the place and tapping it, until the dustbin is in.
    void enterRoom(int number);
    static Room& room() { return dynamic_cast<Room&>(Harness::screen()); }
    static const RoomSheet& sheet() { return room().sheet(); }
    // A point of the room, or of the open task popup's content, on the screen.
    static engine::Vec2 inRoom(engine::Vec2 point) { return room().toScreen().apply(point); }
    static engine::Vec2 inPopup(engine::Vec2 point);

    // The sprite that stands for one member of a family, while it is still in its place.
    static engine::Sprite& member(const Family& family, std::size_t index);
    void binTrash(std::size_t index);
    void placeMoveItem(std::size_t index);
    // Until the tool panel is in.
    void tidy();

    void pickTool(std::size_t slot);
    // Where the finger must be, as nearly as the screen allows, for a slot's tool to work at a place.
    static engine::Vec2 fingerFor(std::size_t slot, engine::Vec2 place);
    void cleanWith(std::size_t slot);
    void clean();

    // Enters, tidies and cleans, with a screenshot after each: NAME-dirty, -tidied and -clean.
    void playUpToTasks(int number, const std::string& name);
    // Taps a task's object and waits until its popup, which must be of this class, takes input.
    void openTask(std::size_t index, const std::string& popup);
    // Drags what shows this picture until the finger is at a point of the popup's content.
    void carry(std::string_view picture, engine::Vec2 point) { drag(centreOf(sprite(picture)), inPopup(point)); }
    // Every picture that the open popup shows, hints aside, and where.
    static std::vector<std::pair<std::string, engine::Vec2>> popupLook();
    static engine::Sprite& popupHand() { return *sprites("Hand_Indication.png").back(); }
    void expectCannotBePicked(std::string_view picture);
    void waitForPopupToClose();
    // Each of these takes a tool of the open popup, by its picture, to a point of the popup's content.
    void rubWith(std::string_view tool, engine::Vec2 point, int moves);
    void expectMissGoesHome(std::string_view tool, engine::Vec2 point);
    // A mouse can let go outside the window.
    void expectComesBackFromOffScreen(std::string_view tool);
    // Waits for the level-complete popup, and checks that it came with its cheers and its review.
    void expectRoomFinished();

    // From now on, at the first touch of each stage of each task popup, plays the game up to that
    // moment twice more: once to lose that touch far away, once to let go of it there. Both must leave
    // the popup alike.
    void loseTheFirstTouchOfEveryStage();

    // From now on, in every frame in which a task popup shows its tray, measures how far the popup's
    // work reaches under the tray's drawn top edge: whatever it shows above the tray but its tools
    // (its dirt, cracks, parts, targets and what they become). When the test ends, none may reach
    // more than `mostUnderTray` under it, and every popup that was open must have been measured.
    void keepTheWorkAboveTheTray();
    static constexpr float mostUnderTray = 2;  // In screen units.

protected:
    void TearDown() override;

private:
    void expectALostTouchToMiss(engine::Vec2 point);
    void measureTheWorkAgainstTheTray();
    std::set<std::vector<std::string>> stagesSeen_;
    // By popup, then by picture: the furthest that it has reached under the tray, in any frame.
    std::map<std::string, std::map<std::string, float>> underTray_;
    std::map<std::string, std::set<std::string>> trayPictures_;  // What lay on it when the popup opened.
    bool isMeasuringTheTray_ = false;
    const engine::Node* measuredPopup_ = nullptr;
    std::map<const engine::Sprite*, engine::Vec2> placesBefore_;  // On the screen, a frame ago.
    std::optional<engine::Vec2> fingerBefore_;
    std::set<const engine::Sprite*> carried_;  // What has followed a finger in the popup.
};

}  // namespace game
