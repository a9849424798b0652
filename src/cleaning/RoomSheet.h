// Everything that makes one room differ from another, as data for the Room skeleton to play.
#pragma once

#include <stdexcept>

#include "cleaning/Stacking.h"
#include "cleaning/Tools.h"
#include "shell/Screen.h"

namespace game {

enum class Fit { Interface, Plain };

inline engine::Vec2 scaleOf(Fit fit) { return fit == Fit::Interface ? interfaceScale() : plainScale; }

// A set of like sprites. The n-th shows the pattern filled with n, or with the n-th variant.
struct Family {
    std::string_view pattern;
    std::vector<engine::Vec2> places;
    Fit fit = Fit::Interface;
    std::vector<int> variants = {};

    std::string picture(std::size_t index) const;
    template <class Piece = engine::Sprite>
    std::vector<Piece*> addTo(engine::Node& parent) const {
        std::vector<Piece*> pieces;
        for (const engine::Vec2 place : places)
            pieces.push_back(parent.add<Piece>(picture(pieces.size()), place, scaleOf(fit)));
        return pieces;
    }
};

struct ToolSlot {
    Tool tool;
    Family dirt;
};

// A single sprite: a piece of scenery, or the thing that stands for a task.
struct Prop {
    std::string_view picture;
    engine::Vec2 position;
    Fit fit = Fit::Plain;
    float scale = 1;
    bool visible = true;
    int frames = 0;  // If any, `picture` is a pattern that is played round and round.
    float secondsPerFrame = 0;

    engine::Sprite* addTo(engine::Node& parent) const;
};

struct Task {
    Prop object;
    void (*openPopup)(engine::Node& room);
    std::string_view mendedPicture = {};  // Without one, the object vanishes when it is mended.
    std::optional<Prop> companion = {};   // Is drawn over the object, and vanishes with it.
    bool sparkles = true;
};

// For a task's `openPopup`.
template <class Popup>
void opens(engine::Node& room) {
    Screen::open<Popup>(room, taskPopupZ);
}

// The things that a room lays over its background, for saying in which order.
enum class Tier {
    Dirt1,
    Dirt2,
    Dirt3,
    Dirt4,
    Dirt5,  // By tool slot.
    Task1,
    Task2,
    Task3,
    Trash,
    MoveItems,
    Scenery,
    Controls,  // The back button, the dustbin, the dustpan and the tool panel.
    Foreground,
};

// How many tiers `tier` lies beyond `first`: the tool slot of a dirt tier, or the index of a task's.
inline std::size_t stepsFrom(Tier first, Tier tier) {
    return static_cast<std::size_t>(tier) - static_cast<std::size_t>(first);
}

struct RoomSheet {
    std::string_view background;
    engine::Vec2 binEntry;
    Family trash;
    Family moveItems;  // Things that are out of place,
    Family arranged;   // and how and where each belongs.
    std::array<ToolSlot, 5> slots;
    // What shows in the dustpan for each piece swept, where that is not the piece's own picture.
    std::vector<std::string> sweepings = {};
    std::vector<engine::Vec2> moreSweepingPlaces = {};  // In the dustpan, beyond its usual nine.
    std::vector<Task> tasks;                            // In the order in which they unlock.
    std::vector<Prop> scenery = {};
    std::vector<Prop> foreground = {};
    std::vector<Tier> backToFront;
};

// A sheet that the skeleton cannot play, found when its room is built.
class SheetError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Returns the sheet, or throws a SheetError that says what is wrong with it.
const RoomSheet& checked(const RoomSheet& sheet);

}  // namespace game
