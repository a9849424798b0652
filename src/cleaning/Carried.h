// How a thing that the finger carries is held: the one description of the rooms' tools and of the
// tools and parts of the task popups.
#pragma once

#include "app/Design.h"
#include "app/Sounds.h"

namespace game {

struct Carried {
    std::string_view picture = {};         // At rest, on the tray or the tool panel.
    std::string_view heldPicture = {};     // In the hand, if it looks different there.
    std::string_view sound = sounds::tap;  // When it is taken up.
    bool jumpsToFinger = false;            // Otherwise it waits for the first move.
    bool comesToFront = false;
    engine::Vec2 grip = {};    // From the finger to the thing,
    engine::Vec2 marker = {};  // and from the thing to its working end.

    constexpr std::string_view inHand() const { return heldPicture.empty() ? picture : heldPicture; }
    constexpr Carried silent() const {
        Carried carried = *this;
        carried.sound = sounds::none;
        return carried;
    }
};

}  // namespace game
