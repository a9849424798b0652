// One stage of a hidden-object level: the picture, the three names to find, the clock and the
// hints. Nothing pauses it; the clock runs on under its popups.
#pragma once

#include "engine/resources/Dictionary.h"
#include "engine/scene/Label.h"
#include "hidden_object/HidingPlace.h"
#include "hidden_object/Targets.h"
#include "shell/Hand_Indication.h"
#include "shell/Screen.h"

namespace game {

class PlayArea : public Screen {
protected:
    explicit PlayArea(int level);

private:
    struct NameSlot {
        engine::Sprite* plate = nullptr;
        engine::Label* label = nullptr;
    };

    void init() override;
    void addControls();
    void addHidingPlace();
    void addIntroBanner();
    void showFirstHint();

    bool onTouchesBegan(const engine::Touch& touch) override;
    void onTouchesMoved(const engine::Touch& touch) override;
    void onTouchesEnded(const engine::Touch& touch) override;

    void find(int object, std::size_t slot);
    void ChangeString(std::size_t slot);
    std::string nameOf(int object) const;
    void DelayTimeMethod(int wrongObject);

    template <class Popup>
    void pressToOpen(engine::Sprite& button);
    void pressHint();
    void buyHint();
    void HintCalling();
    void HintTimeMethod();
    void TimeMethod();
    void LevelCompleted();

    const LevelSheet& sheet_;
    engine::Dictionary names_;
    Targets targets_;

    HidingPlace* place_ = nullptr;
    Hand_Indication* hand_ = nullptr;
    engine::Sprite* hintButton_ = nullptr;
    engine::ParticleSystem* hintButtonFlash_ = nullptr;
    engine::Sprite* pauseButton_ = nullptr;
    engine::Label* clock_ = nullptr;
    bool isIntroducing_ = false;
    std::array<NameSlot, Targets::slotCount> slots_;

    std::optional<engine::Vec2> tapStart_;  // While the touch can still turn out to be a tap.
    int secondsPlayed_ = 0;
    int secondsUntilFlash_ = 5;
    int wrongTaps_ = 0;
};

}  // namespace game
