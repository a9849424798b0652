/*
 * Plays the game through a harness as a player would, and keeps a list of the acts (touches,
 * frames, back key, opened screens, forgotten events) so that replay() can reach the same point in
 * a new harness. The waits are built from step(), so they end up in the list as plain frames.
 * perform() goes straight to the harness, so a replay adds nothing to the list and calls none of
 * the hooks. The questions walk the running scene or read the recorder's events, so launch() has
 * to come first.
 */
#include "support/Player.h"

#include "engine/scene/Label.h"
#include "engine/sdl/Window.h"
#include "shell/Screen.h"

using namespace engine;

// Lies in Vec2's own namespace because GoogleTest finds it there by argument-dependent lookup.
void engine::PrintTo(Vec2 point, std::ostream* stream) { *stream << '(' << point.x << ", " << point.y << ')'; }

namespace game {
namespace {

constexpr int framesPerSecond = 60;
constexpr Rect wholeScreen = Rect::of(designSize);

// Matches subclasses too. The nodes belong to the scene, so don't keep the pointers across a frame
// that may remove them.
template <class T>
std::vector<T*> nodesOfType() {
    std::vector<T*> found;
    director().runningScene()->forEach([&](Node& node) {
        if (auto* match = dynamic_cast<T*>(&node)) found.push_back(match);
    });
    return found;
}

}  // namespace

void Player::launch(HarnessOptions options) {
    // Copied before the move below, because replay() needs the options again.
    options_ = options;
    played_.clear();
    fingersDown_.clear();
    // Without this the new harness would be built while the old one still exists, as the
    // assignment destroys the old one last.
    harness_.reset();
    harness_ = std::make_unique<Harness>(std::move(options));
}

// Leaves the list and the fingers that are down as they are, since the same acts lead to the same
// state.
void Player::replay() {
    harness_.reset();
    harness_ = std::make_unique<Harness>(options_);
    for (const Act& act : played_) perform(act);
}

void Player::record(Act act) {
    if (!isRecording_) return;
    // Frames in a row share one entry: step(2) and step(3) become a single step of 5.
    if (act.kind == Act::Kind::Step && !played_.empty() && played_.back().kind == Act::Kind::Step) {
        played_.back().frames += act.frames;
        return;
    }
    played_.push_back(std::move(act));
}

void Player::perform(const Act& act) {
    switch (act.kind) {
        case Act::Kind::Touch: return harness_->touch(act.phase, act.point, act.finger);
        case Act::Kind::Step: return harness_->step(act.frames);
        case Act::Kind::Back: return harness_->application().releaseBackKey();
        // The result can be ignored: open() records a name only after it has opened once.
        case Act::Kind::Open: Harness::open(act.screen); return;
        case Act::Kind::Forget: return harness_->recorder().events.clear();
    }
}

void Player::step(int frames) {
    record({.kind = Act::Kind::Step, .frames = frames});
    // With a hook set, the frames run one at a time so that it sees each of them; the list still
    // gets the whole count as one act.
    if (!afterEachFrame) return harness_->step(frames);
    for (int frame = 0; frame < frames; ++frame) {
        harness_->step();
        afterEachFrame();
    }
}

void Player::forgetEvents() {
    record({.kind = Act::Kind::Forget});
    harness_->recorder().events.clear();
}

void Player::back() {
    record({.kind = Act::Kind::Back});
    harness_->application().releaseBackKey();
}

// Rounds to the nearest frame: 1.05 s is 63 frames, and anything under half a frame is none.
void Player::wait(float seconds) { step(static_cast<int>(std::lround(seconds * framesPerSecond))); }

void Player::waitUntil(const std::function<bool()>& condition, const std::string& what) {
    // The condition is asked before each frame, so one that already holds costs no time. After 30
    // s of game time, 1800 frames, it throws instead of hanging.
    for (int frame = 0; !condition(); ++frame) {
        if (frame == 30 * framesPerSecond) throw std::runtime_error("waited in vain for " + what + " in " + scene());
        step();
    }
}

void Player::waitForInput() { waitUntil(inputIsOn, "input"); }

void Player::waitForScene(const std::string& className) {
    waitUntil([&] { return scene() == className; }, className);
}

void Player::open(const std::string& className) {
    if (!Harness::open(className)) throw std::runtime_error("no screen is called " + className);
    record({.kind = Act::Kind::Open, .screen = className});
    step();
    // A new screen starts with input off, so waiting here lets the caller tap at once. These
    // frames are recorded after the opening and replayed with it.
    waitForInput();
}

std::string Player::scene() {
    // Through a reference, typeid gives the class of the actual screen and not Node.
    const Node& screen = Harness::screen();
    return classNameOf(typeid(screen));
}

std::vector<std::string> Player::screens() {
    std::vector<std::string> names;
    for (const Screen* screen : nodesOfType<Screen>()) names.push_back(classNameOf(typeid(*screen)));
    return names;
}

bool Player::isOpen(const std::string& className) { return std::ranges::count(screens(), className) > 0; }

std::vector<Sprite*> Player::sprites(std::string_view picture) {
    std::vector<Sprite*> found = nodesOfType<Sprite>();
    std::erase_if(found, [&](const Sprite* sprite) { return sprite->picture() != picture; });
    return found;
}

// Gives the first match even if it is hidden or off the screen; ask sees() whether it shows.
Sprite* Player::spriteOrThrow(std::string_view picture) {
    const auto found = sprites(picture);
    if (found.empty()) throw std::runtime_error("nothing in " + scene() + " shows " + std::string(picture));
    return found.front();
}

bool Player::sees(std::string_view picture) {
    return std::ranges::any_of(sprites(picture), [](const Sprite* sprite) { return sees(*sprite); });
}

// A node that is hidden, fully transparent, without area or off the screen isn't seen. One that
// lies behind other nodes still counts.
bool Player::sees(const Node& node) {
    const Rect box = node.toScreen().bounds(Rect::of(node.size()));
    return node.isShown() && node.opacity() > 0 && box.width() > 0 && box.height() > 0 && box.intersects(wholeScreen);
}

std::vector<std::string> Player::texts() {
    std::vector<std::string> texts;
    for (const Label* label : nodesOfType<Label>()) {
        if (sees(*label)) texts.push_back(label->text());
    }
    return texts;
}

Vec2 Player::centreOf(const Node& node) { return node.toScreen().apply(node.size().centre()); }

void Player::touch(TouchPhase phase, Vec2 point, int finger) {
    if (!wholeScreen.contains(point))
        throw std::runtime_error("a touch off the screen, at " + testing::PrintToString(point));
    // Runs before the touch is recorded, so that acts the hook makes come earlier in the list.
    // During a replay it isn't called, as perform() doesn't pass here.
    if (phase == TouchPhase::Began && beforeTouchDown && isRecording_) beforeTouchDown(point);
    record({.kind = Act::Kind::Touch, .phase = phase, .point = point, .finger = finger});
    // Holds the last point of each finger that is down. A move by a finger that never came down
    // isn't noted, but still goes to the harness.
    if (phase == TouchPhase::Began || fingersDown_.contains(finger)) fingersDown_[finger] = point;
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) fingersDown_.erase(finger);
    harness_->touch(phase, point, finger);
}

void Player::down(Vec2 point, int finger) { touch(TouchPhase::Began, point, finger); }

void Player::move(Vec2 point, int finger) { touch(TouchPhase::Moved, point, finger); }

void Player::up(Vec2 point, int finger) { touch(TouchPhase::Ended, point, finger); }

void Player::tap(Vec2 point) {
    down(point);
    up(point);
}

void Player::drag(Vec2 from, Vec2 to) {
    // Whatever is done before the finger comes down, and may play the game again, is not the drag's.
    if (beforeTouchDown && isRecording_) beforeTouchDown(from);
    const int filesRead = resources().filesRead();
    down(from);
    // Four moves with a frame before each: from x = 0 to 1000 the finger stops at 250, 500, 750
    // and 1000.
    for (const float share : {0.25f, 0.5f, 0.75f, 1.0f}) {
        step();
        move(lerp(from, to, share));
    }
    // Checked before the finger lifts, so files read because of the release don't count.
    EXPECT_EQ(resources().filesRead(), filesRead) << "a file was read during a drag: preload it";
    up(to);
}

void Player::rub(Vec2 point, int moves) {
    const int filesRead = resources().filesRead();
    for (int i = 0; i < moves; ++i) {
        // Shifts y by 0 and 1 in turn, so each move differs from the last. It neither puts the
        // finger down nor lifts it: the caller does both.
        move(point + Vec2{0, static_cast<float>(i % 2)});
        step();
    }
    EXPECT_EQ(resources().filesRead(), filesRead) << "a file was read while rubbing: preload it";
}

// Compares names only, whatever the kind of event, and counts from the last forgetEvents() or
// launch.
int Player::timesHeard(std::string_view sound) const {
    return static_cast<int>(std::ranges::count(harness_->recorder().events, sound, &Event::name));
}

int Player::timesHostCalled(std::string_view method) const {
    return static_cast<int>(std::ranges::count_if(harness_->recorder().events, [&](const Event& event) {
        return event.kind == Event::Kind::HostCall && event.name == method;
    }));
}

// The events are read in order, so the last start or stop decides. Once the start has been
// forgotten, a loop that still plays is reported as silent.
bool Player::isLooping(std::string_view sound) const {
    bool looping = false;
    for (const Event& event : harness_->recorder().events) {
        if (event.kind == Event::Kind::LoopedSound && event.name == sound) looping = true;
        if (event.kind == Event::Kind::StopEffects) looping = false;
    }
    return looping;
}

bool Player::isRoundOnTheWindow(const Node& node) {
    const Transform toScreen = node.toScreen();
    // How much more the window stretches the design across than up. With 1.2 across and 1.0 up it
    // is 1.2, and a node is round only if its own x scale makes up for that.
    const float widening = static_cast<float>(GameApplication::defaultFrame.width) / designSize.width /
                           (static_cast<float>(GameApplication::defaultFrame.height) / designSize.height);
    const Vec2 across{toScreen.xAxis.x * widening, toScreen.xAxis.y};
    const Vec2 up{toScreen.yAxis.x * widening, toScreen.yAxis.y};
    const float side = std::max(across.length(), up.length());
    // The axes may differ in length by 1%, and their dot product must be near zero, which means a
    // right angle. A node scaled to nothing fails, as 0 < 0 is false.
    return std::abs(across.length() - up.length()) < side * 0.01f &&
           std::abs(across.x * up.x + across.y * up.y) < side * side * 0.01f;
}

// Draws a new frame and compares the average of its lowest rows with the frame colour: 1 is that
// colour's full brightness, 0.5 is half of it.
float Player::stripBrightness() {
    constexpr float strip = 90;  // Design units, as the rooms and the tile screens keep it.
    harness_->draw();
    const sdl::Surface frame = harness_->window().readFrame();
    // Turns design units into rows of the frame: one twice the design height has 180 rows in the
    // strip.
    const auto rows = static_cast<int>(strip / designSize.height * static_cast<float>(frame->h));
    double sum = 0;
    for (int y = frame->h - rows; y < frame->h; ++y) {
        const auto* pixel = static_cast<const Uint8*>(frame->pixels) + std::ptrdiff_t{y} * frame->pitch;
        // Three bytes a pixel, summed over all channels. Each row is found by the pitch because
        // rows may be padded.
        for (int x = 0; x < frame->w * 3; ++x) sum += pixel[x];
    }
    const double full = (frameColour.red + frameColour.green + frameColour.blue) * static_cast<double>(frame->w * rows);
    return static_cast<float>(sum / full);
}

void Player::shot(const std::string& name) {
    // Does nothing unless the environment variable names a folder, so tests can ask for pictures
    // freely.
    if (const char* folder = std::getenv("MARBLEWICK_SHOTS")) harness_->shot(std::string(folder) + "/" + name + ".png");
}

}  // namespace game
