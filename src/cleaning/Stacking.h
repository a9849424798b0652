// The z orders and the faint opacities that the cleaning mode gives in more than one place: what
// draws over what in a room and in a task popup, and how faint a mere outline is.
#pragma once

namespace game {

inline constexpr int hintsZ = 500;          // The hand and its rings, in a room or a task popup.
inline constexpr int levelCompleteZ = 500;  // Over the room, at the end.
inline constexpr int taskPopupZ = 1000;     // Over the room, its hints and its tools.
inline constexpr int toolInHandZ = 1000;    // A room's tool, over everything else in the room.

// A thing in the hand draws over the others among which it was made, and stays over them, if not
// over a thing in the hand, once it is let go.
inline constexpr int carriedZ = 10;
inline constexpr int letGoZ = 1;

// A place in a room that shows, while something is held, where a thing out of place belongs,
inline constexpr int arrangedGhostOpacity = 150;
// and a place in a task popup that shows where the held part goes.
inline constexpr int ghostOpacity = 180;
// A tool on the room's panel whose dirt is all gone.
inline constexpr int doneToolOpacity = 180;

}  // namespace game
