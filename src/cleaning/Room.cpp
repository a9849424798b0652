/*
 * Plays a room from its sheet, with phase_ deciding whether a touch goes to the tidying, the tool
 * panel or the current task. Tidying and ToolPanel share hand_, while Room passes on the finger's
 * moves and lifts. A lift is also when advancePhase() looks whether a phase is done. The task
 * popups report through taskSolved(), which leads to the next task or, after the last, to the
 * level-complete popup.
 */
#include "cleaning/Room.h"

#include "cleaning/LevelComplete.h"
#include "cleaning/Stacking.h"
#include "cleaning/TaskPopup.h"
#include "cleaning/Tidying.h"
#include "cleaning/ToolPanel.h"

using namespace engine;

namespace game {

void Room::init() {
    setSize({});  // So that the squeeze scales about the origin.
    hints_ = add<Hand_Indication>(hintsZ);
    // Both helpers must exist before the tiers are added below, since addTier() calls them.
    tidying_ = add<Tidying>(sheet_, *hints_, hand_);
    toolPanel_ = add<ToolPanel>(sheet_, *add<Rubbing>(*hints_), hand_);

    add<Sprite>(sheet_.background, windowCentre);
    for (const Tier tier : sheet_.backToFront) addTier(tier);
    scheduleOnce(&Room::LoadBannerAds, 0);
}

void Room::addTier(Tier tier) {
    switch (tier) {
        case Tier::Dirt1:
        case Tier::Dirt2:
        case Tier::Dirt3:
        case Tier::Dirt4:
        case Tier::Dirt5: return toolPanel_->addDirt(stepsFrom(Tier::Dirt1, tier));
        case Tier::Task1:
        case Tier::Task2:
        case Tier::Task3: return addTask(stepsFrom(Tier::Task1, tier));
        case Tier::Trash: return tidying_->addTrash();
        case Tier::MoveItems: return tidying_->addMoveItems();
        case Tier::Scenery:
        case Tier::Foreground:
            for (const Prop& prop : tier == Tier::Scenery ? sheet_.scenery : sheet_.foreground) prop.addTo(*this);
            return;
        case Tier::Controls:
            backButton_ = add<Sprite>("LS_Back.png", Vec2{57, 715}, interfaceScale());
            tidying_->addDustbin();
            toolPanel_->addTools();
            return;
    }
}

void Room::addTask(std::size_t index) {
    // A sheet may have fewer tasks than there are task tiers: with two tasks, index 2 adds
    // nothing.
    if (index >= sheet_.tasks.size()) return;
    const Task& task = sheet_.tasks[index];
    tasks_[index].object = task.object.addTo(*this);
    if (task.companion) tasks_[index].companion = task.companion->addTo(*this);
}

// Squeezes the room upwards, leaving a strip free along the bottom of the screen.
void Room::LoadBannerAds() {
    // A point at height y is now shown at 0.88y + 95: 0 goes to 95, and 768 to about 771. Touches
    // go through toLocal() to match.
    setScale({1, 0.88f});
    setPosition({0, 95});
}

bool Room::onTouchesBegan(const Touch& touch) {
    if (isPopupOpen()) return true;  // Its touches are the popup's.
    const Vec2 point = toLocal(touch.location);
    // Tested before the phase, so it works in all of them as long as no popup is open.
    if (backButton_->contains(point)) {
        pressButton(*backButton_, ReplaceBack);
    } else if (phase_ == Phase::Tidying) {
        tidying_->pick(touch, point);
    } else if (phase_ == Phase::Cleaning) {
        toolPanel_->pick(touch, point);
    } else if (phase_ == Phase::Tasks && tasks_[currentTask_].object->contains(point)) {
        openTask();
    }
    return true;
}

void Room::onTouchesMoved(const Touch& touch) { hand_.move(touch, toLocal(touch.location)); }

void Room::onTouchesEnded(const Touch& touch) { letGo(touch, false); }

// A lost touch lets go the same way, but whatever was held misses every target.
void Room::onTouchLost(const Touch& touch) { letGo(touch, true); }

void Room::letGo(const Touch& touch, bool isLost) {
    if (hand_.holds(touch)) {
        hints_->HideHand();
        pauseInput(0.2f);
        isLost ? hand_.lose(touch) : hand_.lift(touch);
    }
    // Comes after the drop, which may have finished the phase, and runs even for a finger that
    // held nothing.
    advancePhase();
}

void Room::advancePhase() {
    if (phase_ == Phase::Tidying && tidying_->isDone()) {
        phase_ = Phase::Cleaning;
        // The phase changes at once, but the panel is sent for only 1.5 s later.
        toolPanel_->scheduleOnce(&ToolPanel::PanelCome, 1.5f);
    } else if (phase_ == Phase::Cleaning && toolPanel_->isDone()) {
        phase_ = Phase::Tasks;
        // Needs a sheet with at least one task.
        hints_->Blink(tasks_.front().object->position(), 0.5f);
        toolPanel_->PanelOut();
    }
}

void Room::openTask() {
    playSound(sounds::button);
    hints_->HideHand();
    sheet_.tasks[currentTask_].openPopup(*this);
}

// One that is solved has gone, though it lives on until the frame is over.
bool Room::isPopupOpen() const {
    return std::ranges::any_of(children(), [](const auto& child) {
        return !child->isRemoved() && dynamic_cast<const TaskPopup*>(child.get()) != nullptr;
    });
}

void Room::taskSolved(bool inputStaysOff) {
    const Task& task = sheet_.tasks[currentTask_];
    // Read before currentTask_ moves on below, as these are the sprites of the task just solved.
    const auto [object, companion] = tasks_[currentTask_];
    task.mendedPicture.empty() ? object->hide() : object->setPicture(task.mendedPicture);
    if (companion) companion->hide();
    if (task.sparkles) hints_->Particle(object->position());

    // With three tasks, solving the first two makes the next object blink; the third brings the
    // index to 3, and the room is finished.
    if (++currentTask_ < tasks_.size()) return hints_->Blink(tasks_[currentTask_].object->position(), 1.0f);
    phase_ = Phase::Finished;
    if (inputStaysOff) holdInputToTheEnd();
    scheduleOnce(&Room::LevelCompleted, 1.0f);
}

// Runs 1 s after the last task. The cheer follows 0.5 s later and the popup 1.5 s later, which is
// 2.5 s after the solving.
void Room::LevelCompleted() {
    hints_->Particle(windowCentre, 0, Hand_Indication::Burst::Big);
    run(sequence(delay(0.5f), soundEffect(sounds::cheer)));
    scheduleOnce(&Room::callLevelCompleted, 1.5f);
}

void Room::callLevelCompleted() { open<LevelComplete>(*this, levelCompleteZ); }

void Room::onBackKey() {
    ReplaceBack();
    silenceBackKey();
}

void Room::ReplaceBack() {
    stopSounds();  // A tool may be in the hand, and its sound would loop on in the next screen.
    fadeInto(Route::LevelScreen);
}

}  // namespace game
