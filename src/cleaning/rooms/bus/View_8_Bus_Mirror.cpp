#include "cleaning/rooms/bus/View_8_Bus_Mirror.h"

using namespace engine;

namespace game {
namespace {

constexpr Vec2 sprayHome{334, 282};
const std::vector<Vec2> foamPlaces{{348, 530}, {321, 457}, {426, 435}, {502, 539}, {573, 454},
                                   {659, 546}, {687, 417}, {704, 511}, {532, 499}};

}  // namespace

void View_8_Bus_Mirror::addContent() {
    mirror_ = place("PA8_Mirror_Big.png", {515, 490});
    crack_ = place("PA8_Mirror_Crack.png", {593, 489});
    Sprite* dust = place("PA8_Mirror_Dust.png", mirror_->position());
    foam_.emplace(content(), foamPlaces, std::vector{dust}, rubbing(), nullptr);
    Sprite* sprayIcon = place(tools::spray.picture, sprayHome);
    towelIcon_ = place("PA7_Tube_Pnl_Tool_1.png", {513, 234});
    glass_ = placeMovable({.picture = "PA8_Mirror_Tool_3.png", .sound = sounds::none, .grip = {0, -30}}, {686, 247});

    spray_ = rubbingTool(sprayIcon, tools::spray, during(stage_, Stage::Spray), [this] { AddBubble(); });
    towel_ = rubbingTool(towelIcon_, tools::towel, during(stage_, Stage::Wipe), [this] { RemoveBubble(); });
    carry(glass_, {.when = during(stage_, Stage::FitGlass), .dropped = [this] { dropGlass(); }});
    showDragHint(*sprayIcon, *mirror_, 0.5f);
}

void View_8_Bus_Mirror::AddBubble() {
    if (!foam_->AddBubble()) return;
    stage_ = Stage::Wipe;
    sendOff(*spray_);
    showDragHint(*towelIcon_, *mirror_, 0.5f);
}

void View_8_Bus_Mirror::RemoveBubble() {
    if (!foam_->RemoveBubble()) return;
    stage_ = Stage::FitGlass;
    sendOff(*towel_);
    showDragHint(*glass_, *mirror_, 0.5f);
}

// Here the tools leave by way of the tray, not straight to the side.
void View_8_Bus_Mirror::sendOff(Sprite& tool) {
    letGo();
    stopSounds();
    tool.run(moveTo(0.2f, {-500, sprayHome.y}));
}

void View_8_Bus_Mirror::dropGlass() {
    if (!glass_->touches(*crack_)) return glass_->putBack();
    stage_ = Stage::Done;
    glass_->setPosition({614, 486});
    glass_->run(sequence(scaleTo(0.5f, 0.0f), call([this] { crack_->hide(); })));
    scheduleOnce(&Screen::Touch_Disable, 1.0f);
    finishAfter(2.0f);
}

}  // namespace game
