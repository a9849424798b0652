#include "cleaning/WashPopup.h"

using namespace engine;

namespace game {
namespace {

const Movable::Kind foamSpray{
    .picture = "PA4_Cage_PnlTool_1.png",
    .comesToFront = true,
    .grip = {0, 30},
    .marker = {40, 60},
};

}  // namespace

void WashPopup::addWash(const std::vector<Vec2>& foamPlaces, std::vector<Sprite*> dirt) {
    spray_ = placeMovable(foamSpray, {334, 283});
    mist_ = addMist(*spray_);
    mist_->stop();
    towel_ = placeMovable(teaTowel, {511, 233});
    foam_ = std::make_unique<Foam>(content(), foamPlaces, std::move(dirt), rubbing(), &hints());

    carry(spray_, {
                      .when = during(stage_, Stage::Spray),
                      .picked = [this] { pickSpray(); },
                      .moved = [this] { spray(); },
                      .dropped = [this] { dropSpray(); },
                  });
    carry(towel_, {.when = during(stage_, Stage::Wipe), .moved = [this] { wipe(); }});
}

void WashPopup::pickSpray() {
    loopSound(sounds::spray);
    mist_->restart();
}

void WashPopup::spray() {
    if (!foam_->AddBubble()) return;
    stage_ = Stage::Wipe;
    mist_->stop();
    dismiss(*spray_);
}

void WashPopup::dropSpray() {
    stopSounds();
    mist_->stop();
    spray_->putBack();
}

void WashPopup::wipe() {
    if (!foam_->RemoveBubble()) return;
    stage_ = Stage::Washed;
    dismiss(*towel_);
}

}  // namespace game
