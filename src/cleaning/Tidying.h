// A room's first phase: trash goes into the dustbin, and things that are out of place go back.
#pragma once

#include <algorithm>

#include "cleaning/Dustbin.h"
#include "cleaning/RoomSheet.h"
#include "engine/scene/Label.h"

namespace game {

// Its sprites are children of the room, among the room's others; it is a node only for its timer.
class Tidying : public engine::Node {
public:
    Tidying(const RoomSheet& sheet, Hand_Indication& hints, Hand& hand) : sheet_(sheet), hints_(hints), hand_(hand) {}

    void addTrash() { trash_ = sheet_.trash.addTo(*parent()); }
    void addMoveItems();
    void addDustbin();

    // Puts what lies under the finger into the hand.
    void pick(const engine::Touch& touch, engine::Vec2 point);
    bool isDone() const;

private:
    struct Held {
        bool isTrash;
        std::size_t index;
    };

    // Its target shows only as a ghost while something is held, until it is placed.
    struct MoveItem {
        engine::Sprite* item;
        engine::Sprite* target;
        bool isPlaced = false;
    };

    engine::Sprite& held(Held held) const { return held.isTrash ? *trash_[held.index] : *moveItems_[held.index].item; }
    void pickMoveItem(std::size_t index);
    void drop(Held held);
    void dropTrash(std::size_t index);
    void dropMoveItem(std::size_t index);
    void sendHome(std::size_t index);
    void showGhosts(int opacity);
    std::size_t trashLeft() const { return static_cast<std::size_t>(std::ranges::count(isBinned_, false)); }
    void TrashhandIndication();

    const RoomSheet& sheet_;
    Hand_Indication& hints_;
    Hand& hand_;
    std::vector<engine::Sprite*> trash_;
    std::vector<bool> isBinned_ = std::vector<bool>(sheet_.trash.places.size(), false);
    std::vector<MoveItem> moveItems_;
    Dustbin* bin_ = nullptr;
    engine::Label* trashLeftLabel_ = nullptr;
};

}  // namespace game
