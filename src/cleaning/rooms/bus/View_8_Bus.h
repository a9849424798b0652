// The school bus: a hole in its side, a fan without blades and a cracked mirror.
#pragma once

#include "cleaning/Room.h"

namespace game {

class View_8_Bus : public Room {
public:
    View_8_Bus();
};

}  // namespace game
