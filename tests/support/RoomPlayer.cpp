/*
 * Plays a room by touch, from the chooser through tidying and cleaning to its task popups, and
 * finds what to touch by the pictures and places on the running room's sheet. Places in the room
 * or in a popup are turned into screen points before a finger goes there. Two further checks hang
 * on the hooks of Player and run during whatever a test plays: one replays the game before a touch
 * comes down, the other measures the open popup after a frame and leaves the verdict to TearDown.
 */
#include "support/RoomPlayer.h"

#include "app/Rooms.h"
#include "cleaning/Dustbin.h"
#include "cleaning/Movable.h"
#include "cleaning/TaskPopup.h"
#include "routes.h"
#include "shell/Hand_Indication.h"
#include "support/Drawings.h"

using namespace engine;

namespace game {
namespace {

// Searches the whole tree depth first, the root included, so a node comes before its children and
// siblings keep their order.
template <class T>
std::vector<const T*> nodesOf(const Node& root) {
    std::vector<const T*> found;
    // The lambda is handed to itself as `self`, since a lambda has no name by which to call
    // itself.
    const auto visit = [&](const auto& self, const Node& node) -> void {
        if (const auto* match = dynamic_cast<const T*>(&node)) found.push_back(match);
        for (const auto& child : node.children()) self(self, *child);
    };
    visit(visit, root);
    return found;
}

// Passes over a popup that is marked as removed, even while it is still among the screen's
// children. Null if there is none.
const TaskPopup* openTaskPopup() {
    for (const auto& child : Harness::screen().children()) {
        const auto* popup = dynamic_cast<const TaskPopup*>(child.get());
        if (popup && !popup->isRemoved()) return popup;
    }
    return nullptr;
}

// A tray has one of two pictures, and counts only while it is in sight; otherwise the result is
// null.
const Sprite* trayOf(const TaskPopup& popup) {
    for (const Sprite* each : nodesOf<Sprite>(popup)) {
        if ((each->picture() == "Common_Panel.png" || each->picture() == "Common_Panel2.png") && Player::sees(*each))
            return each;
    }
    return nullptr;
}

// The node and those that hold it, up to but not including `top`.
std::vector<const Node*> ancestry(const Node& node, const Node& top) {
    std::vector<const Node*> line;
    for (const Node* each = &node; each && each != &top; each = each->parent()) line.push_back(each);
    return line;
}

// Brings a point to the nearest one that a finger may touch, since a touch off the screen fails
// the test: a y of -20 becomes 0.
Vec2 onScreen(Vec2 point) {
    return {std::clamp(point.x, 0.0f, designSize.width), std::clamp(point.y, 0.0f, designSize.height - 1)};
}

}  // namespace

bool taskPopupIsOpen() {
    return std::ranges::any_of(Harness::screen().children(), [](const auto& child) {
        return !child->isRemoved() && dynamic_cast<const TaskPopup*>(child.get()) != nullptr;
    });
}

// One game serves for all the rooms. Each room's route must be in the route table, because the
// entry found is used unchecked, and its screen must be a Room, or sheet() throws.
std::vector<std::pair<std::string, std::size_t>> everyRoomsTasks() {
    Harness harness;
    std::vector<std::pair<std::string, std::size_t>> found;
    for (const RoomEntry& room : rooms) {
        const std::string screen = classNameOf(std::ranges::find(allRoutes(), room.route, &RouteEntry::route)->screen);
        Harness::open(screen);
        harness.step();
        found.emplace_back(screen, RoomPlayer::sheet().tasks.size());
    }
    return found;
}

void RoomPlayer::enterRoom(int number) {
    open("LevelScreen");
    const Sprite& hitArea = sprite(numbered("LS_Item_Dummy_%d.png", number));
    // Each swipe pulls the list 150 units to the left, until the item's middle is at 1000 or less.
    // After ten swipes the tap is tried wherever the item is.
    for (int swipes = 0; centreOf(hitArea).x > 1000 && swipes < 10; ++swipes) {
        drag({700, 30}, {550, 30});
        wait(2);
    }
    tap(hitArea);
    waitForScene("LoadingScreen");
    // Rooms have classes of their own, so the wait goes by the common base and not by a screen's
    // name.
    waitUntil([] { return dynamic_cast<Room*>(&Harness::screen()); }, "a room");
    wait(1.6f);
}

// The popup's content is the node that holds its panel picture. Throws if no such picture is
// there.
Vec2 RoomPlayer::inPopup(Vec2 point) { return sprite("Common_Popup.png").parent()->toScreen().apply(point); }

// Several members may share a picture, so the place decides, and only direct children of the room
// count. The places are compared exactly: a member that has been moved is no longer found, and
// this throws.
Sprite& RoomPlayer::member(const Family& family, std::size_t index) {
    for (Sprite* each : sprites(family.picture(index))) {
        if (each->parent() == &room() && each->position() == family.places[index]) return *each;
    }
    throw std::runtime_error(family.picture(index) + " is not in its place");
}

// Where boxes overlap the game takes the last thing under the finger, so these two say which they want
// by touching its middle; a thing whose middle is covered by a later one fails the test.
void RoomPlayer::binTrash(std::size_t index) {
    const Sprite& trash = member(sheet().trash, index);
    // What is carried lies `carryOffset` away from the finger, so the finger stops short by that
    // much for the trash itself to reach the bin's middle.
    drag(centreOf(trash), centreOf(sprite("PA_Dustbin.png")) - carryOffset);
    wait(0.6f);
    EXPECT_FALSE(sees(trash)) << trash.picture() << " did not go into the bin";
}

void RoomPlayer::placeMoveItem(std::size_t index) {
    const Sprite& item = member(sheet().moveItems, index);
    // Here the offset is taken off in the room's units, before the point goes to the screen. A
    // place near the border could put the finger outside, hence the clamping.
    drag(centreOf(item), onScreen(inRoom(sheet().arranged.places[index] - carryOffset)));
    wait(0.4f);
    EXPECT_FALSE(sees(item)) << item.picture() << " did not go to its place";
}

// Goes from the last to the first, because later things lie over earlier ones. With three pieces
// of trash and two move items the order is trash 2, item 1, trash 1, item 0, trash 0. The index
// counts trash, so a sheet may not have more move items than trash.
void RoomPlayer::tidy() {
    for (std::size_t i = sheet().trash.places.size(); i-- > 0;) {
        if (i < sheet().moveItems.places.size()) placeMoveItem(i);
        binTrash(i);
    }
    wait(1.8f);
    ASSERT_TRUE(sees("PA_Panel.png"));
}

// Leaves the finger down: the caller must move it and lift it. A slot that the sheet lacks throws.
void RoomPlayer::pickTool(std::size_t slot) { down(centreOf(sprite(sheet().slots.at(slot).tool.carried.picture))); }

// The tool's working point is the finger plus grip and marker, so both are subtracted from the
// place that is to be worked on.
Vec2 RoomPlayer::fingerFor(std::size_t slot, Vec2 place) {
    const Tool& tool = sheet().slots.at(slot).tool;
    return onScreen(inRoom(place - tool.carried.marker - tool.carried.grip));
}

// Rubs away all of a slot's dirt in a single touch. The pieces are looked up before the tool is
// taken, while each is still in its place, as member() needs.
void RoomPlayer::cleanWith(std::size_t slot) {
    const Family& family = sheet().slots.at(slot).dirt;
    std::vector<const Sprite*> dirt;
    for (std::size_t i = 0; i < family.places.size(); ++i) dirt.push_back(&member(family, i));

    pickTool(slot);
    for (const Sprite* piece : dirt) {
        // One move at a time, so that the rubbing stops as soon as the piece is gone; 130 moves
        // without success fail the test.
        for (int moves = 0; sees(*piece) && moves < 130; ++moves) rub(fingerFor(slot, piece->position()), 1);
        EXPECT_FALSE(sees(*piece)) << piece->picture() << " cannot be rubbed away";
    }
    up(windowCentre);
    wait(0.5f);
}

void RoomPlayer::clean() {
    for (std::size_t slot = 0; slot < sheet().slots.size(); ++slot) cleanWith(slot);
}

void RoomPlayer::playUpToTasks(int number, const std::string& name) {
    enterRoom(number);
    shot(name + "-dirty");
    tidy();
    shot(name + "-tidied");
    clean();
    wait(1);
    shot(name + "-clean");
}

// No time passes in a tap, so the popup must be up as soon as the finger lifts. It throws rather
// than letting the test go on without its popup.
void RoomPlayer::openTask(std::size_t index, const std::string& popup) {
    waitForInput();
    tap(inRoom(sheet().tasks.at(index).object.position));
    if (!isOpen(popup)) throw std::runtime_error(popup + " did not open");
    waitForInput();
}

std::vector<std::pair<std::string, Vec2>> RoomPlayer::popupLook() {
    std::vector<std::pair<std::string, Vec2>> look;
    for (const auto& child : sprite("Common_Popup.png").parent()->children()) {
        const auto* each = dynamic_cast<const Sprite*>(child.get());
        if (each && sees(*each)) look.emplace_back(each->picture(), each->position());
    }
    // Sorting by picture alone makes a change of drawing order between different pictures no
    // difference, while sprites with the same picture keep their order.
    std::ranges::stable_sort(look, {}, [](const auto& entry) { return entry.first; });
    return look;
}

// Input must be on, or nothing could be picked up and the check would pass without testing
// anything. A pick would show in a changed place or picture, or in the tap sound.
void RoomPlayer::expectCannotBePicked(std::string_view picture) {
    ASSERT_TRUE(inputIsOn());
    const auto before = popupLook();
    const int taps = timesHeard(sounds::tap);
    down(centreOf(sprite(picture)));
    move(windowCentre);
    EXPECT_EQ(popupLook(), before) << picture;
    EXPECT_EQ(timesHeard(sounds::tap), taps) << picture;
    up(windowCentre);
}

void RoomPlayer::waitForPopupToClose() {
    waitUntil([] { return !taskPopupIsOpen(); }, "the task popup to close");
}

void RoomPlayer::rubWith(std::string_view tool, Vec2 point, int moves) {
    down(centreOf(sprite(tool)));
    rub(inPopup(point), moves);
    up(inPopup(point));
}

// The sprite is looked up once and kept, since its picture may change while it is held. No frame
// passes after the finger lifts, so place, picture and rotation must be restored at once.
void RoomPlayer::expectMissGoesHome(std::string_view tool, Vec2 point) {
    const Sprite& held = sprite(tool);
    const Vec2 home = held.position();
    down(centreOf(held));
    move(inPopup(point));
    EXPECT_NE(held.position(), home) << tool << " was not picked up";
    up(inPopup(point));
    EXPECT_EQ(held.position(), home) << tool;
    EXPECT_EQ(held.picture(), tool);
    EXPECT_EQ(held.rotation(), 0) << tool;
}

void RoomPlayer::expectComesBackFromOffScreen(std::string_view tool) {
    const Sprite& held = sprite(tool);
    const Vec2 home = held.position();
    for (const Vec2 outside : {Vec2{-300, 400}, {1300, 400}, {500, -200}, {500, 1000}}) {
        down(centreOf(held));
        // Goes to the harness directly, because Player's own move and up fail the test for a point
        // off the screen. The four points lie beyond the four sides.
        harness().touch(TouchPhase::Moved, outside, 0);
        EXPECT_FALSE(sees(held)) << tool << " was not picked up";
        harness().touch(TouchPhase::Ended, outside, 0);
        EXPECT_EQ(held.position(), home) << tool;
    }
}

void RoomPlayer::expectRoomFinished() {
    waitForPopupToClose();
    // Cleared only after the popup has closed, so that sounds from the task itself are not counted
    // among the two cheers.
    forgetEvents();
    waitUntil([] { return isOpen("LevelComplete"); }, "the level-complete popup");
    waitForInput();
    EXPECT_EQ(timesHeard(sounds::cheer), 2);
    EXPECT_EQ(timesHostCalled(hostMethods::review), 1);
}

// A stage is known by the open screens and the pictures that the popup shows, without their
// places. Shifting a piece starts no new stage; a changed picture does. The stage is noted before
// it is tried, so each is tried once.
void RoomPlayer::loseTheFirstTouchOfEveryStage() {
    beforeTouchDown = [this](Vec2 point) {
        if (!taskPopupIsOpen() || !inputIsOn()) return;
        std::vector<std::string> stage = screens();
        for (const auto& [picture, place] : popupLook()) stage.push_back(picture);
        if (stagesSeen_.insert(stage).second) expectALostTouchToMiss(point);
    };
}

// Plays the game up to this moment for each of the two endings and compares what the popup shows
// and whether a sound is looping. The trials are off the record, so the last replay restores the
// game without them for the real touch.
void RoomPlayer::expectALostTouchToMiss(Vec2 point) {
    constexpr Vec2 away{1000, 745};  // Where no target of any popup lies.
    const auto afterLettingGo = [&](bool isLost) {
        replay();
        return offTheRecord([&] {
            down(point);
            move(away);
            // The two runs differ only here.
            isLost ? cancel() : up(away);
            wait(1);
            std::vector<std::tuple<std::string, float, float, float>> pose;  // Picture, place and turn.
            for (const auto& child : sprite("Common_Popup.png").parent()->children()) {
                const auto* each = dynamic_cast<const Sprite*>(child.get());
                if (each && sees(*each))
                    pose.emplace_back(each->picture(), each->position().x, each->position().y, each->rotation());
            }
            std::ranges::sort(pose);
            bool looping = false;
            // The last start or stop decides: a loop that was stopped and started again counts as
            // looping.
            for (const Event& event : harness().recorder().events) {
                if (event.kind == Event::Kind::LoopedSound) looping = true;
                if (event.kind == Event::Kind::StopEffects) looping = false;
            }
            return std::pair{pose, looping};
        });
    };
    const auto lost = afterLettingGo(true);
    EXPECT_EQ(lost, afterLettingGo(false)) << "losing and missing the touch at " << testing::PrintToString(point)
                                           << " in " << testing::PrintToString(screens());
    replay();
}

void RoomPlayer::keepTheWorkAboveTheTray() {
    isMeasuringTheTray_ = true;
    afterEachFrame = [this] { measureTheWorkAgainstTheTray(); };
}

// Measured only while no finger is down and only what is still, so that nothing on its way (into a
// bin, off the screen) counts, and only what the popup shows above the tray. The tools are the
// tray's wherever they are left: what lay on it when the popup opened, and whatever has followed
// the finger.
void RoomPlayer::measureTheWorkAgainstTheTray() {
    const TaskPopup* popup = openTaskPopup();
    const Sprite* tray = popup ? trayOf(*popup) : nullptr;
    if (!tray) return;
    // Another popup has other sprites, so what was remembered by pointer is dropped.
    if (popup != measuredPopup_) {
        measuredPopup_ = popup;
        placesBefore_.clear();
        carried_.clear();
    }
    const std::string name = classNameOf(typeid(*popup));
    const Rect edge = drawingOf(*tray);

    struct Shown {
        const Sprite* sprite;
        Rect drawn;
        Vec2 place;  // On the screen.
    };
    std::vector<Shown> shown;
    for (const Sprite* each : nodesOf<Sprite>(*tray->parent())) {
        // The node itself is in its ancestry, so this leaves out tools and hints as well as
        // whatever they hold.
        const bool isToolOrHint = std::ranges::any_of(ancestry(*each, *tray->parent()), [](const Node* node) {
            return dynamic_cast<const Movable*>(node) || dynamic_cast<const Hand_Indication*>(node);
        });
        if (!isToolOrHint && each != tray && sees(*each))
            shown.push_back({each, drawingOf(*each), each->toScreen().apply({})});
    }
    // A step of zero asks whether the sprite is still. One that was not seen a frame ago gives
    // false, so it counts neither as still nor as carried.
    const auto hasMovedBy = [&](const Shown& each, Vec2 step) {
        const auto before = placesBefore_.find(each.sprite);
        return before != placesBefore_.end() && (each.place - before->second - step).length() < 0.01f;
    };

    // Must be asked before the next line makes the entry. That entry also tells TearDown that a
    // popup was measured.
    const bool isNew = !underTray_.contains(name);
    auto& deepest = underTray_[name];
    auto& onTray = trayPictures_[name];
    for (const Shown& each : shown) {
        if (isNew && edge.contains(each.drawn.centre())) onTray.insert(each.sprite->picture());
        // The finger must have moved, or everything that stands still would seem to follow it.
        if (isTouching() && fingerBefore_ && hasMovedBy(each, fingerPoint() - *fingerBefore_) &&
            fingerPoint() != *fingerBefore_)
            carried_.insert(each.sprite);
    }
    // Needs the whole first pass: a picture found on the tray marks every sprite that shows it as
    // a tool.
    for (const Shown& each : shown) {
        // A backdrop's ground may go under the tray; whatever lies on the tray is the tray's.
        const Rect& drawn = each.drawn;
        const bool isBackdrop = drawn.width() > edge.width() / 2;
        const bool isOver = drawn.right > edge.left && drawn.left < edge.right && drawn.centre().y > edge.top;
        const bool isTool = onTray.contains(each.sprite->picture()) || carried_.contains(each.sprite);
        if (isTouching() || isBackdrop || !isOver || isTool || !hasMovedBy(each, {})) continue;
        // Keeps the greatest depth. With the tray's top at 200, a picture whose bottom is at 198
        // reaches 2 under it, and one at 230 gives -30, which is clear of it.
        float& depth = deepest.try_emplace(each.sprite->picture(), -edge.height()).first->second;
        depth = std::max(depth, edge.top - drawn.bottom);
    }

    // Replaced only now, since the comparisons above need the last frame's places.
    placesBefore_.clear();
    for (const Shown& each : shown) placesBefore_[each.sprite] = each.place;
    // Forgotten when the finger lifts, so that the jump to the next touch is not taken for a move.
    fingerBefore_ = isTouching() ? std::optional(fingerPoint()) : std::nullopt;
}

// Judges only if the test asked for measuring, and fails if no tray was ever measured, since the
// check would then have proved nothing.
void RoomPlayer::TearDown() {
    if (!isMeasuringTheTray_) return;
    EXPECT_FALSE(underTray_.empty()) << "no popup with a tray was open";
    for (const auto& [popup, pictures] : underTray_) {
        for (const auto& [picture, depth] : pictures)
            EXPECT_LE(depth, mostUnderTray) << popup << ": " << picture << " reaches " << depth << " under the tray";
    }
}

}  // namespace game
