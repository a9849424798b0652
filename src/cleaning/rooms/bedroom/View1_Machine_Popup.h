// Sewing the torn carpet: the machine runs for as long as its handle is held.
#pragma once

#include "cleaning/TaskPopup.h"

namespace game {

class View1_Machine_Popup : public TaskPopup {
public:
    View1_Machine_Popup() : TaskPopup(noTray) {}

private:
    void addContent() override;
    void startMachine();
    void stopMachine();
    void MachineAnimation();
    void MoveCurtain();
    void DoroAnimation();

    engine::Sprite* handle_ = nullptr;
    engine::Sprite* carpet_ = nullptr;
    engine::Sprite* thread_ = nullptr;
    engine::Sprite* upperPart_ = nullptr;
    int stitches_ = 0;
};

}  // namespace game
