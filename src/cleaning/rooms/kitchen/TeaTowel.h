// The towel of the kitchen's two popups: folded on the tray, bunched up in the hand.
#pragma once

#include "cleaning/Tools.h"

namespace game {

class TeaTowel : public Sprite {
public:
    explicit TeaTowel(Vec2 home) : Sprite(foldedPicture, home), home_(home) {}

    void takeUp() {
        setPicture(inHand_);
        setZ(10);
    }
    void follow(Vec2 finger, Rubbing& rubbing) {
        setPosition(finger + Vec2{0, 50});
        rubbing.moveMarker(position() + Vec2{0, 50});
    }
    void putBack() {
        setPicture(folded_);
        setPosition(home_);
    }

private:
    static constexpr std::string_view foldedPicture = "PA3_Fridge_PnlTool_1.png";

    Vec2 home_;
    // Both stay loaded, so that no file is read under the finger.
    std::shared_ptr<Picture> folded_ = pictures().get(foldedPicture);
    std::shared_ptr<Picture> inHand_ = pictures().get(tools::towel.picture);
};

}  // namespace game
