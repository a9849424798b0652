/*
 * Scripts the touches that bring a harness to each measured moment and keep it busy there. reach()
 * sets the progress, opens the screen, lets it settle for 120 steps and runs the situation's
 * preparation. Playing is left to the caller, frame by frame, and the drags and the rubbing go on
 * with the finger that the preparation left down.
 */
#include "bench/Situations.h"

#include "cleaning/Dustbin.h"
#include "cleaning/Room.h"

using namespace engine;

namespace game {
namespace {

// Throws std::bad_cast if the screen is not a room.
Room& room() { return dynamic_cast<Room&>(Harness::screen()); }

void touchRoom(Harness& harness, TouchPhase phase, Vec2 point) { harness.touch(phase, room().toScreen().apply(point)); }

// A carried thing is held at an offset from the finger, so the finger stops short by that offset
// for the thing itself to reach its goal.
void carry(Harness& harness, Vec2 from, Vec2 to) {
    touchRoom(harness, TouchPhase::Began, from);
    touchRoom(harness, TouchPhase::Moved, to - carryOffset);
    touchRoom(harness, TouchPhase::Ended, to - carryOffset);
    harness.step(40);
}

void tidyAndTakeTowel(Harness& harness) {
    const RoomSheet& sheet = room().sheet();
    // Tests before it decrements, so the unsigned index never wraps: three places give 2, 1, 0.
    for (std::size_t i = sheet.trash.places.size(); i-- > 0;) {
        if (i < sheet.moveItems.places.size()) carry(harness, sheet.moveItems.places[i], sheet.arranged.places[i]);
        carry(harness, sheet.trash.places[i], sheet.binEntry);
    }
    harness.step(120);
    touchRoom(harness, TouchPhase::Began, {56, 535});
    touchRoom(harness, TouchPhase::Moved, sheet.slots.front().dirt.places.front() - tools::towel.carried.marker);
    // Without this check a missed touch would go unnoticed, and the benchmark would time an idle
    // room.
    if (harness.recorder().events.back().name != sounds::towel) throw std::logic_error("the towel is not rubbing");
}

void rubWithTowel(Harness& harness, int frame) {
    const auto& [tool, dirt] = room().sheet().slots.front();
    // Shifts the towel by 0 to 9 units and then starts again, so that it moves in every frame yet
    // stays near the dirt.
    const Vec2 place = dirt.places.front() + Vec2{static_cast<float>(frame % 10), 0};
    touchRoom(harness, TouchPhase::Moved, place - tool.carried.grip - tool.carried.marker);
}

void zoomIn(Harness& harness) {
    harness.touch(TouchPhase::Began, {450, 400}, 0);
    harness.touch(TouchPhase::Began, {550, 400}, 1);
    harness.touch(TouchPhase::Moved, {650, 400}, 1);
    // The fingers have gone from 100 to 200 units apart. Only the second is lifted, so the first
    // is still down at x 450 for dragLeft().
    harness.touch(TouchPhase::Cancelled, {}, 1);
}

void holdTheScreen(Harness& harness) { harness.touch(TouchPhase::Began, {900, 30}); }

void dragLeft(Harness& harness, int frame) {
    // Follows from the frame number alone: frame 0 is at x 450 and frame 59 at x 155.
    harness.touch(TouchPhase::Moved, {450 - static_cast<float>(frame) * 5, 400});
}

void celebrate(Harness& harness) {
    // Reports each task as solved without playing it.
    for (std::size_t i = 0; i < room().sheet().tasks.size(); ++i) room().taskSolved();
    harness.step(80);
}

}  // namespace

const std::vector<Situation>& situations() {
    // The entries that leave out a function keep the empty default, so their screens run
    // untouched.
    static const std::vector<Situation> all{
        {"PoolWhileRubbing", "View_7_Swimming", tidyAndTakeTowel, rubWithTowel},
        {"TileLevel83", "Tile_PlayArea"},
        {"HiddenObjectsZoomed", "HO_PlayArea_3", zoomIn, dragLeft},
        {"RoomChooser", "LevelScreen", holdTheScreen, dragLeft},
        {"Celebration", "View1_BedRoom", celebrate},
    };
    return all;
}

void setUpProgress(Harness& harness) {
    shared.SelectedPlayArea = 83;
    loadDestination(0);
    harness.step();
}

void reach(Harness& harness, const Situation& situation) {
    setUpProgress(harness);
    Harness::open(situation.screen);
    harness.step(120);
    situation.prepare(harness);
}

}  // namespace game
