// The bathroom: a cracked mirror, a broken towel rod and a toilet full of germs.
#pragma once

#include "cleaning/Room.h"

namespace game {

class View2_BathRoom : public Room {
public:
    View2_BathRoom();
};

}  // namespace game
