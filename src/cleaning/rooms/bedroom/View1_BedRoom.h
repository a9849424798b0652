// The bedroom: a torn pillow, a sofa spring and a carpet to sew.
#pragma once

#include "cleaning/Room.h"

namespace game {

class View1_BedRoom : public Room {
public:
    View1_BedRoom();
};

}  // namespace game
