// What reaches the screen, through the real renderer.
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/sdl/Window.h"
#include "engine/widgets/ScrollView.h"
#include "support/Stage.h"

using namespace engine;

namespace game {
namespace {

class Drawing : public Stage {
protected:
    void drawFrame() {
        harness().draw();
        frame_ = harness().window().readFrame();
    }
    int redAt(Vec2 point) const {
        const auto x = static_cast<std::ptrdiff_t>(point.x * 1.25f);
        const auto y = static_cast<std::ptrdiff_t>(768 - point.y);
        return static_cast<const Uint8*>(frame_->pixels)[y * frame_->pitch + 3 * x];
    }
    void fillWith(Colour colour) {
        stage().add<DrawNode>(std::vector<Vec2>{{0, 0}, {1024, 0}, {1024, 768}, {0, 768}}, colour);
    }

private:
    sdl::Surface frame_;
};

TEST_F(Drawing, VisibilityPassesToChildrenButOpacityDoesNot) {
    Node* faint = stage().add<Sprite>(square, Vec2{100, 100});
    faint->setOpacity(100);
    faint->add<Sprite>(square, Vec2{130, 30});
    Node* hidden = stage().add<Sprite>(square, Vec2{100, 300});
    hidden->hide();
    hidden->add<Sprite>(square, Vec2{130, 30});
    drawFrame();
    EXPECT_NEAR(redAt({100, 100}), 100, 1);
    EXPECT_EQ(redAt({200, 100}), 255);
    EXPECT_EQ(redAt({200, 300}), 0);
}

TEST_F(Drawing, ProgressTimersAndScrollViewsShowOnlyTheirShare) {
    stage().add<ProgressTimer>(square, ProgressTimer::Type::Bar, Vec2{100, 100})->setPercentage(25);
    stage().add<ProgressTimer>(square, ProgressTimer::Type::Radial, Vec2{300, 100})->setPercentage(55);
    auto* view = stage().add<ScrollView>(Size{500, 400}, ScrollView::Ends::Stop);
    view->content().add<Sprite>(square, Vec2{500, 400});
    stage().add<Sprite>(square, Vec2{700, 700});
    drawFrame();
    for (const Vec2 lit : {Vec2{82, 100}, {327, 127}, {327, 73}, {297, 75}, {495, 395}, {700, 700}}) {
        EXPECT_EQ(redAt(lit), 255) << lit.x << ", " << lit.y;
    }
    for (const Vec2 dark : {Vec2{88, 100}, {275, 75}, {290, 120}, {505, 395}, {495, 405}}) {
        EXPECT_EQ(redAt(dark), 0) << dark.x << ", " << dark.y;
    }
}

TEST_F(Drawing, WhiteOnWhiteLeavesNoDarkFringeWhileColouredTextShows) {
    fillWith(white);
    stage().add<Sprite>("Particle_Star.png", Vec2{200, 400}, Vec2{5, 5});
    stage().add<Label>("White", gameFont(40), Vec2{450, 400})->setScale(2);
    stage().add<Label>("Black", gameFont(40), Vec2{800, 400})->setColour(black);
    drawFrame();
    const auto darkest = [&](int from, int to) {
        int red = 255;
        for (int x = from; x < to; ++x) red = std::min(red, redAt({static_cast<float>(x), 400}));
        return red;
    };
    EXPECT_GE(darkest(0, 700), 253);
    EXPECT_EQ(darkest(700, 900), 0);
}

TEST_F(Drawing, BoldTextIsOnlyALittleHeavier) {
    const auto ink = [&](bool bold) {
        TextStyle style = gameFont(25);
        style.bold = bold;
        auto* label = stage().add<Label>("aeo", style, windowCentre);
        label->setScale(4);
        drawFrame();
        label->hide();
        int sum = 0;
        for (int x = 0; x < 1024; ++x) sum += redAt({static_cast<float>(x), windowCentre.y});
        return sum;
    };
    const int plain = ink(false);
    const int bold = ink(true);
    EXPECT_GT(bold, plain * 1.02);
    EXPECT_LT(bold, plain * 1.15) << "the letters' loops fill in";
}

TEST_F(Drawing, AFadeGoesThroughBlack) {
    fillWith(white);
    auto next = emptyScene();
    next->add<Sprite>(square, windowCentre);
    director().replaceScene(std::move(next), 0.5f);
    for (const auto& [corner, centre] : {std::pair{153, 153}, {51, 51}, {0, 51}, {0, 153}, {0, 255}}) {
        step(6);
        drawFrame();
        EXPECT_NEAR(redAt({5, 5}), corner, 2);
        EXPECT_NEAR(redAt(windowCentre), centre, 2);
    }
}

struct CountingRenderer : Renderer {
    std::unique_ptr<Texture> decode(const std::string&, std::string, Size) override {
        return std::make_unique<Texture>();
    }
    std::unique_ptr<Texture> typeset(const std::string&, const TextStyle&) override { return nullptr; }
    void drawFan(Texture*, std::span<const Vertex>, Blend) override { ++fans; }
    void setClip(std::optional<Rect>) override {}
    int fans = 0;
};

TEST_F(Drawing, WhatCannotBeSeenCostsNothing) {
    stage().add<Sprite>(square, Vec2{-29, 100});
    stage().add<Sprite>(square, Vec2{-31, 100});
    stage().add<Sprite>(square, hiddenPosition);
    stage().add<Sprite>(square, windowCentre)->setOpacity(0);
    stage().add<Sprite>(square, windowCentre)->setScale(0);
    CountingRenderer renderer;
    harness().application().draw(renderer);
    EXPECT_EQ(renderer.fans, 1);
}

}  // namespace
}  // namespace game
