/*
 * Leads a popup through spraying and wiping, with stage_ deciding which of the two tools may be
 * carried. Either addWash() creates the foam and binds the tools; after that spray() and wipe()
 * run as their tool moves, and do nothing more until the foam reports that the step is complete.
 * Only the overload with icons sets trayHeight_, and sendOff() goes by that to choose how a tool
 * leaves.
 */
#include "cleaning/WashPopup.h"

using namespace engine;

namespace game {
namespace {

const Carried foamSpray{
    .picture = "PA4_Cage_PnlTool_1.png",
    .comesToFront = true,
    .grip = {0, 30},
    .marker = {40, 60},
};
// The popups' spray is small enough to lie on their tray.
constexpr Vec2 sprayNozzle{39, 68};

}  // namespace

void WashPopup::addWash(Wash wash) {
    auto* bottle = placeMovable(foamSpray, {334, 283});
    spray_ = bottle;
    mist_ = addMist(*spray_, sprayNozzle);
    mist_->stop();
    auto* cloth = placeMovable(teaTowel, {511, 233});
    towel_ = cloth;
    addFoam(std::move(wash));

    carry(bottle, {
                      .when = during(stage_, Stage::Spray),
                      .picked = [this] { pickSpray(); },
                      .moved = [this] { spray(); },
                      .returned = [this] { silenceSpray(); },
                  });
    carry(cloth, {.when = during(stage_, Stage::Wipe), .moved = [this] { wipe(); }});
}

void WashPopup::addWash(Wash wash, Sprite* sprayIcon, Sprite* towelIcon) {
    addFoam(std::move(wash));
    trayHeight_ = sprayIcon->position().y;
    spray_ = rubbingTool(sprayIcon, tools::spray, during(stage_, Stage::Spray), [this] { spray(); });
    towel_ = rubbingTool(towelIcon, tools::towel, during(stage_, Stage::Wipe), [this] { wipe(); });
}

void WashPopup::addFoam(Wash wash) {
    foam_ = std::make_unique<Foam>(content(), wash.foamPlaces, std::move(wash.dirt), rubbing(),
                                   wash.patchesSparkle ? &hints() : nullptr);
}

void WashPopup::pickSpray() {
    loopSound(sounds::spray);
    mist_->restart();
}

void WashPopup::spray() {
    if (!foam_->AddBubble()) return;
    stage_ = Stage::Wipe;
    sendOff(*spray_);
    washStepDone();
}

void WashPopup::silenceSpray() {
    stopSounds();
    mist_->stop();
}

void WashPopup::wipe() {
    if (!foam_->RemoveBubble()) return;
    // Set before washStepDone(), so that an override already finds isWashed() true.
    stage_ = Stage::Washed;
    sendOff(*towel_);
    washStepDone();
}

void WashPopup::sendOff(Sprite& tool) {
    // Without a tray height the tools are the tray's own, and only then does mist_ point at
    // anything.
    if (!trayHeight_) {
        if (&tool == spray_) mist_->stop();
        return dismiss(tool);
    }
    letGo();
    stopSounds();
    tool.run(moveTo(0.2f, {-500, *trayHeight_}));
}

}  // namespace game
