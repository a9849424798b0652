// A room's second phase: a panel of five tools, each of which rubs one kind of dirt away.
#pragma once

#include "cleaning/Hand.h"
#include "cleaning/RoomSheet.h"

namespace game {

// Its sprites are children of the room, among the room's others; it is a node only for its timer.
class ToolPanel : public engine::Node {
public:
    ToolPanel(const RoomSheet& sheet, Rubbing& rubbing, Hand& hand) : sheet_(sheet), rubbing_(rubbing), hand_(hand) {}

    void addDirt(std::size_t slot) { slots_.at(slot).dirt = sheet_.slots.at(slot).dirt.addTo<Dirt>(*parent()); }
    void addTools();

    void PanelCome();
    void PanelOut();

    // Puts the tool under the finger into the hand.
    void pick(const engine::Touch& touch, engine::Vec2 point);
    bool isDone() const;

private:
    // The icon shows which: it is dimmed once its dirt is gone, and empty while the tool is out.
    enum class State { Available, InUse, Done };

    struct Slot {
        const Tool* tool = nullptr;
        engine::Sprite* icon = nullptr;
        engine::Sprite* inUse = nullptr;
        std::vector<Dirt*> dirt;
        State state = State::Available;
        bool isFlyingOff = false;

        void become(State next);
    };

    void drag(engine::Vec2 point);
    void drop();
    void addDustpan(const Family& dirt);
    void moveDustpan();
    void putDown(float wait, State next);

    const RoomSheet& sheet_;
    Rubbing& rubbing_;
    Hand& hand_;
    std::array<Slot, 5> slots_;
    Slot* held_ = nullptr;
    engine::Sprite* panel_ = nullptr;
    engine::Sprite* dustpan_ = nullptr;
    std::vector<engine::Sprite*> sweepings_;
};

}  // namespace game
