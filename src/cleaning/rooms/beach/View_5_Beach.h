// The beach: a broken sign, and a dinghy that is dirty and flat.
#pragma once

#include "cleaning/Room.h"

namespace game {

class View_5_Beach : public Room {
public:
    View_5_Beach();
};

}  // namespace game
