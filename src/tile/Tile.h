// One tile: a box with an icon, a shade for when it is covered and a glow for when it is hinted at.
//
// Its tag is its number, which is also its z on the board, and its icon's tag is its kind. Its name
// says where it is: empty as dealt, "Done" from the moment it leaves for the panel, and "UnSet" once
// it has been sent back. The rules read the members that these show.
#pragma once

#include <functional>

#include "app/Design.h"
#include "engine/scene/Sprite.h"

namespace game {

inline constexpr int tileKinds = 25;
inline constexpr std::string_view tileIconPattern = "CPA_PA_Icon_%d.png";

class Tile : public engine::Sprite {
public:
    // How long a tile takes over any move but a hinted one.
    static constexpr float slideTime = 0.1f;

    Tile(int number, int kind, engine::Vec2 home);

    int number() const { return number_; }
    int kind() const { return kind_; }
    void setKind(int kind);

    bool isOnBoard() const { return isOnBoard_; }
    bool isFree() const { return isOnBoard_ && !isCovered_; }
    void setCovered(bool covered);
    void highlight() { highlight_->show(); }

    // Each move takes the place of any that is still under way.
    void leaveBoard(engine::Vec2 slot, float seconds);
    void moveToSlot(engine::Vec2 slot, float seconds = slideTime);
    void returnHome(std::function<void()> onArrival);

    void vanish();

private:
    int number_;
    int kind_;
    bool isOnBoard_ = true;
    bool isCovered_ = true;  // Until the board has seen what lies over it.
    engine::Vec2 home_;
    engine::Sprite* highlight_;
    engine::Sprite* icon_;
    engine::Sprite* blackImage_;
};

}  // namespace game
