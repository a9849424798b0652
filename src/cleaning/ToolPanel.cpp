/*
 * Lends out one tool at a time. pick() brings up a slot's in-hand sprite and slides the panel
 * away, drag() rubs the dirt as the finger moves, and putDown() ends the hold, either from drag()
 * once the rubbing is finished or from drop() when the finger lets go. held_ points at the slot in
 * use and is null between holds, so drag() and drop() rely on a successful pick(). The dustpan's
 * slot needs its dirt from addDirt() before its tool is dragged.
 */
#include "cleaning/ToolPanel.h"

#include <utility>

#include "cleaning/Stacking.h"

using namespace engine;

namespace game {
namespace {

constexpr Vec2 panelIn{56, 375};
constexpr Vec2 panelOut{-100, 375};
constexpr std::array<Vec2, 5> iconPlaces{{{63, 427}, {63, 347}, {63, 266}, {63, 187}, {63, 109}}};

constexpr Vec2 dustpanOffset{13, -44};
// Pieces for which the dustpan has no place are swept up without showing.
constexpr std::array<Vec2, 9> sweepingPlaces{
    {{61, 66}, {70, 57}, {53, 57}, {71, 49}, {58, 48}, {69, 43}, {48, 61}, {45, 51}, {58, 39}}};

}  // namespace

void ToolPanel::Slot::become(State next) {
    state = next;
    switch (next) {
        case State::Available: return icon->setOpacity(255);
        case State::InUse: return icon->setOpacity(0);
        case State::Done: return icon->setOpacity(doneToolOpacity);
    }
}

void ToolPanel::addTools() {
    for (const auto& [tool, dirt] : sheet_.slots) {
        if (tool.hasDustpan) addDustpan(dirt);
    }
    panel_ = parent()->add<Sprite>("PA_Panel.png", panelOut, interfaceScale());
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const Tool& tool = sheet_.slots[i].tool;
        slots_[i].tool = &tool;
        slots_[i].icon = panel_->add<Sprite>(tool.carried.picture, iconPlaces[i]);
        // The in-hand sprite is a child of the room, not of the panel, so it stays behind when the
        // panel slides out.
        slots_[i].inUse = tool.addTo(*parent(), interfaceScale());
        slots_[i].inUse->setZ(toolInHandZ);
    }
}

void ToolPanel::addDustpan(const Family& dirt) {
    dustpan_ = parent()->add<Sprite>("PA1_Tool_Supdi.png", Vec2{}, interfaceScale() * 0.8f);
    dustpan_->park();
    std::vector<Vec2> places = sheet_.moreSweepingPlaces;
    places.insert(places.begin(), sweepingPlaces.begin(), sweepingPlaces.end());
    // The shorter list sets the count: nine places and twelve pieces give nine sweepings, which
    // also keeps the index in moveDustpan() within the dirt.
    for (std::size_t i = 0; i < std::min(places.size(), dirt.places.size()); ++i) {
        const std::string picture = i < sheet_.sweepings.size() ? sheet_.sweepings[i] : dirt.picture(i);
        sweepings_.push_back(dustpan_->add<Sprite>(picture, places[i]));
        sweepings_.back()->hide();
    }
}

void ToolPanel::PanelCome() {
    panel_->stopActions();
    panel_->run(moveTo(0.2f, panelIn));
}

void ToolPanel::PanelOut() {
    panel_->stopActions();
    panel_->run(moveTo(0.2f, panelOut));
}

void ToolPanel::pick(const Touch& touch, Vec2 point) {
    // Taps are ignored during the 0.2 second slide.
    if (panel_->isRunningActions()) return;
    const Vec2 onPanel = panel_->toParent().undo(point);
    const auto slot = std::ranges::find_if(
        slots_, [&](const Slot& each) { return each.state == State::Available && each.icon->contains(onPanel); });
    if (slot == slots_.end()) return;

    if (!hand_.take(touch, {.move = [this](Vec2 at) { drag(at); }, .drop = [this] { drop(); }})) return;
    held_ = &*slot;
    held_->become(State::InUse);
    // animate() stops the fly-off together with its closing call that would have cleared the flag,
    // so the flag is cleared here.
    if (std::exchange(held_->isFlyingOff, false)) {  // Taken again in the moment after it was let go.
        held_->tool->animate(*held_->inUse);
        if (held_->tool->hasDustpan) dustpan_->stopActions();
    }
    held_->inUse->setPosition(point);
    PanelOut();
    if (!held_->tool->heldSound.empty()) loopSound(held_->tool->heldSound);
    rubbing_.showArrows(held_->dirt);
}

void ToolPanel::drag(Vec2 point) {
    const Tool& tool = *held_->tool;
    // With the towel, a finger at {400, 300} puts the sprite at {400, 270} and the marker at {400,
    // 375}.
    held_->inUse->setPosition(point + tool.carried.grip);
    rubbing_.moveMarker(point + tool.carried.grip + tool.carried.marker);
    const bool finished = rubbing_.rub(held_->dirt, tool.rub);
    if (tool.hasDustpan) moveDustpan();
    // Comes last because putDown() sets held_ to null, and moveDustpan() still needs it.
    if (finished) putDown(0, State::Done);
}

void ToolPanel::moveDustpan() {
    dustpan_->setPosition(held_->inUse->position() + dustpanOffset);
    for (std::size_t i = 0; i < sweepings_.size(); ++i) sweepings_[i]->setVisible(held_->dirt[i]->isCleared());
}

void ToolPanel::drop() {
    rubbing_.hideArrows();
    rubbing_.Sound_Reset();
    putDown(0.1f, State::Available);
    // Played after putDown(), whose stopSounds() would cut it off.
    playSound(sounds::slide);
}

void ToolPanel::putDown(float wait, State next) {
    Sprite& tool = *held_->inUse;
    held_->isFlyingOff = true;
    // The slot is captured by value, since held_ is null by the time the call runs.
    tool.run(sequence(delay(wait), flyOff(tool), call([slot = held_] { slot->isFlyingOff = false; })));
    if (held_->tool->hasDustpan) dustpan_->run(sequence(delay(wait), flyOff(tool)));
    held_->become(next);
    held_ = nullptr;
    hand_.release();
    stopSounds();
    PanelCome();
}

bool ToolPanel::isDone() const {
    return std::ranges::all_of(slots_, [](const Slot& slot) { return slot.state == State::Done; });
}

}  // namespace game
