// The scenes of the five levels.
#pragma once

#include "hidden_object/PlayArea.h"

namespace game {

// Fixes the level number at compile time, so that each scene can be built without arguments and
// still gets its own sheet.
template <int level>
class PlayAreaOf : public PlayArea {
public:
    PlayAreaOf() : PlayArea(level) {}
};

class HO_PlayArea_1 : public PlayAreaOf<1> {};
class HO_PlayArea_2 : public PlayAreaOf<2> {};
class HO_PlayArea_3 : public PlayAreaOf<3> {};
class HO_PlayArea_4 : public PlayAreaOf<4> {};
class HO_PlayArea_5 : public PlayAreaOf<5> {};

}  // namespace game
