// The swimming pool: a swim ring to patch, a speaker to mend and a burger to make.
#pragma once

#include "cleaning/Room.h"

namespace game {

class View_7_Swimming : public Room {
public:
    View_7_Swimming();
};

}  // namespace game
