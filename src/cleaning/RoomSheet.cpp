/*
 * Turns a room sheet's data into picture names and sprites, and tests a sheet before it is played.
 * `checked` throws at the first fault it meets, so code that gets a sheet back from it can index
 * the families by place and lay out the tiers without testing them again.
 */
#include "cleaning/RoomSheet.h"

using namespace engine;

namespace game {
namespace {

// Must keep the order of `Tier`, because `checked` casts an index here to a tier: index 5 is both
// "Task1" and `Tier::Task1`.
constexpr std::array<std::string_view, 13> tierNames{
    "Dirt1", "Dirt2", "Dirt3",     "Dirt4",   "Dirt5",    "Task1",      "Task2",
    "Task3", "Trash", "MoveItems", "Scenery", "Controls", "Foreground",
};

// Whether the room has something in the tier, which it must then lay out. It may name an empty tier.
bool isFilled(const RoomSheet& sheet, Tier tier) {
    switch (tier) {
        case Tier::Task1:
        case Tier::Task2:
        // With two tasks, Task3 lies 2 steps on and 2 < 2 is false, so a sheet may leave it out.
        case Tier::Task3: return stepsFrom(Tier::Task1, tier) < sheet.tasks.size();
        case Tier::Scenery: return !sheet.scenery.empty();
        case Tier::Foreground: return !sheet.foreground.empty();
        default: return true;
    }
}

}  // namespace

std::string Family::picture(std::size_t index) const {
    // Places count from 0 but pictures from 1. With variants {4, 7}, index 1 gives picture 7; an
    // index past the variants throws.
    return numbered(pattern, variants.empty() ? static_cast<int>(index) + 1 : variants.at(index));
}

const RoomSheet& checked(const RoomSheet& sheet) {
    const auto refuse = [&](std::string_view fault) {
        throw SheetError(std::string("the room sheet on ").append(sheet.background).append(" ").append(fault));
    };
    if (sheet.trash.places.empty()) refuse("has no trash");
    // `Tidying` pairs the two families by index.
    if (sheet.moveItems.places.size() != sheet.arranged.places.size())
        refuse("has not one arranged place for each thing out of place");
    // A thing out of place is picked up together with the piece of trash of its number.
    if (sheet.moveItems.places.size() > sheet.trash.places.size())
        refuse("has more things out of place than pieces of trash");
    if (sheet.tasks.empty() || sheet.tasks.size() > 3) refuse("needs one to three tasks");

    std::vector<const Family*> families{&sheet.trash, &sheet.moveItems, &sheet.arranged};
    for (const ToolSlot& slot : sheet.slots) families.push_back(&slot.dirt);
    for (const Family* family : families) {
        // Spare variants do no harm, and a family with none numbers its pictures by place.
        if (!family->variants.empty() && family->variants.size() < family->places.size())
            refuse(std::string("has fewer variants than places for ").append(family->pattern));
    }

    for (std::size_t i = 0; i < tierNames.size(); ++i) {
        const auto times = std::ranges::count(sheet.backToFront, static_cast<Tier>(i));
        const std::string name(tierNames[i]);
        if (times > 1) refuse("lays out " + name + " more than once");
        if (times == 0 && isFilled(sheet, static_cast<Tier>(i))) refuse("leaves " + name + " out of backToFront");
    }
    return sheet;
}

Sprite* Prop::addTo(Node& parent) const {
    // The still sprite shows picture 1, and with `frames` at 0 it stays so. `scale` multiplies the
    // scale of the fit and does not replace it.
    auto* sprite = parent.add<Sprite>(numbered(picture, 1), position, scaleOf(fit) * scale);
    sprite->setVisible(visible);
    if (frames > 0) sprite->run(repeatForever(animate(series(picture, frames), secondsPerFrame)));
    return sprite;
}

}  // namespace game
