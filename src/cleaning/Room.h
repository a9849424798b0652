// The skeleton that plays every room from its sheet, in three phases: tidying, cleaning with the
// tools, and the repair tasks, each of which opens a popup. Nothing of a room is saved.
#pragma once

#include "cleaning/Hand.h"
#include "cleaning/RoomSheet.h"

namespace game {

class Tidying;
class ToolPanel;

class Room : public Screen {
public:
    const RoomSheet& sheet() const { return sheet_; }
    // Called by the open task popup when it has been solved. After the last task, input may stay off
    // until the level-complete popup is up; after any other, the next task must be open to a tap.
    void taskSolved(bool inputStaysOff = false);

protected:
    explicit Room(const RoomSheet& sheet) : sheet_(checked(sheet)), tasks_(sheet.tasks.size()) {}

private:
    enum class Phase { Tidying, Cleaning, Tasks, Finished };

    struct TaskSprites {
        engine::Sprite* object = nullptr;
        engine::Sprite* companion = nullptr;
    };

    void init() override;
    bool onTouchesBegan(const engine::Touch& touch) override;
    void onTouchesMoved(const engine::Touch& touch) override;
    void onTouchesEnded(const engine::Touch& touch) override;
    void onTouchLost(const engine::Touch& touch) override;
    void letGo(const engine::Touch& touch, bool isLost);
    void onBackKey() override;

    void addTier(Tier tier);
    void addTask(std::size_t index);
    void LoadBannerAds();
    void openTask();
    bool isPopupOpen() const;
    void advancePhase();
    void LevelCompleted();
    void callLevelCompleted();
    static void ReplaceBack();

    const RoomSheet& sheet_;
    Phase phase_ = Phase::Tidying;
    Hand_Indication* hints_ = nullptr;
    Hand hand_;
    Tidying* tidying_ = nullptr;
    ToolPanel* toolPanel_ = nullptr;
    engine::Sprite* backButton_ = nullptr;
    std::vector<TaskSprites> tasks_;
    std::size_t currentTask_ = 0;
};

}  // namespace game
