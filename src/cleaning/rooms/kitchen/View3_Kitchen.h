// The kitchen: a fridge to clean and restock, and a cupboard to wipe and nail together.
#pragma once

#include "cleaning/Room.h"

namespace game {

class View3_Kitchen : public Room {
public:
    View3_Kitchen();
};

}  // namespace game
