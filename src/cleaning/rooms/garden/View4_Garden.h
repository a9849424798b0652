// The garden: a bird cage to wash and weld, and a chair with a broken leg.
#pragma once

#include "cleaning/Room.h"

namespace game {

class View4_Garden : public Room {
public:
    View4_Garden();
};

}  // namespace game
