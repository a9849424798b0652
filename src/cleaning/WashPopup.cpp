#include "cleaning/WashPopup.h"

namespace game {
namespace {

constexpr Vec2 sprayHome{334, 283};
constexpr Vec2 towelHome{511, 233};
constexpr auto foldedTowel = "PA3_Fridge_PnlTool_1.png";
constexpr auto openTowel = "PA1_Use_Tool_1.png";

}  // namespace

void WashPopup::addWash(const std::vector<Vec2>& foamPlaces, std::vector<Sprite*> dirt) {
    spray_ = place("PA4_Cage_PnlTool_1.png", sprayHome);
    mist_ = addMist(*spray_);
    mist_->stop();
    towel_ = place(foldedTowel, towelHome);
    preload({foldedTowel, openTowel});
    foam_ = std::make_unique<Foam>(content(), foamPlaces, std::move(dirt), rubbing(), &hints());

    draggable(spray_, {
                          .when = [this] { return stage_ == Stage::Spray; },
                          .pick = [this](Vec2) { pickSpray(); },
                          .drag = [this](Vec2 point) { dragSpray(point); },
                          .drop = [this] { dropSpray(); },
                      });
    draggable(towel_, {
                          .when = [this] { return stage_ == Stage::Wipe; },
                          .pick = [this](Vec2) { pickTowel(); },
                          .drag = [this](Vec2 point) { dragTowel(point); },
                          .drop = [this] { dropTowel(); },
                      });
}

void WashPopup::lift(Sprite& tool) {
    playSound(sounds::tap);
    tool.setZ(10);
}

void WashPopup::putBack(Sprite& tool, Vec2 home) {
    stopSounds();
    tool.setZ(1);
    tool.setPosition(home);
}

void WashPopup::pickSpray() {
    lift(*spray_);
    loopSound(sounds::spray);
    mist_->restart();
}

void WashPopup::dragSpray(Vec2 point) {
    spray_->setPosition(point + Vec2{0, 30});
    rubbing().moveMarker(spray_->position() + Vec2{40, 60});
    if (!foam_->AddBubble()) return;
    stage_ = Stage::Wipe;
    mist_->stop();
    dismiss(*spray_);
}

void WashPopup::dropSpray() {
    mist_->stop();
    putBack(*spray_, sprayHome);
}

void WashPopup::pickTowel() {
    lift(*towel_);
    towel_->setPicture(openTowel);
}

void WashPopup::dragTowel(Vec2 point) {
    towel_->setPosition(point + Vec2{0, 50});
    rubbing().moveMarker(towel_->position() + Vec2{0, 50});
    if (!foam_->RemoveBubble()) return;
    stage_ = Stage::Washed;
    dismiss(*towel_);
}

void WashPopup::dropTowel() {
    towel_->setPicture(foldedTowel);
    putBack(*towel_, towelHome);
}

}  // namespace game
