// The camp: a tool box to pack, and a tent to sew up.
#pragma once

#include "cleaning/Room.h"

namespace game {

class View_6_Tent : public Room {
public:
    View_6_Tent();
};

}  // namespace game
