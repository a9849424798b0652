/*
 * A tile is a box with an icon, a glow and a dark cover, and moves between its home and the panel.
 * Its state changes as a flight begins, not when it ends, so the board counts it as gone or back
 * at once.
 */
#include "tile/Tile.h"

#include "engine/actions/Actions.h"

using namespace engine;

namespace game {
namespace {

constexpr std::string_view done = "Done";
// Above the board's tiles, whose depth is their number, while those stay below 500.
constexpr int zInPanel = 500;

}  // namespace

Tile::Tile(int number, int kind, Vec2 home)
    : Sprite("CPA_PA_Box.png", home),
      number_(number),
      kind_(kind),
      home_(home),
      highlight_(add<Sprite>("CPA_PA_Box2.png", size().centre())),
      icon_(add<Sprite>(numbered(tileIconPattern, kind), size().centre(), Vec2{0.8f, 0.8f})),
      blackImage_(add<Sprite>("CPA_PA_Black_Box.png", size().centre())) {
    setTag(number);
    setZ(number);
    highlight_->setZ(-1);
    highlight_->hide();
    icon_->setTag(kind);
    blackImage_->setOpacity(150);
}

void Tile::setKind(int kind) {
    kind_ = kind;
    icon_->setPicture(numbered(tileIconPattern, kind));
    icon_->setTag(kind);
}

void Tile::setCovered(bool covered) {
    isCovered_ = covered;
    blackImage_->setVisible(covered);
}

void Tile::leaveBoard(Vec2 slot, float seconds) {
    isOnBoard_ = false;
    setName(std::string(done));
    setZ(zInPanel);
    setCovered(false);
    moveToSlot(slot, seconds);
}

void Tile::moveToSlot(Vec2 slot, float seconds) {
    // Two moves at once would pull the tile apart. This also drops a callback that `returnHome`
    // has pending.
    stopActions();
    run(spawn(moveTo(seconds, slot), scaleTo(seconds, 0.9f)));
}

void Tile::returnHome(std::function<void()> onArrival) {
    isOnBoard_ = true;
    setName("UnSet");
    setZ(number());
    highlight_->hide();
    stopActions();
    run(sequence(spawn(scaleTo(slideTime, 1), moveTo(slideTime, home_)), call([this, onArrival = std::move(onArrival)] {
                     stopActions();  // So that the caller finds it at rest.
                     onArrival();
                 })));
}

// Stops nothing, so a slide to the slot can finish during the delay before the tile shrinks.
void Tile::vanish() { run(sequence(delay(slideTime), scaleTo(0.3f, 0), hideSelf())); }

}  // namespace game
