// What reaches the screen, through the real renderer.
#include <array>

#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/sdl/TextureTiles.h"
#include "engine/sdl/Window.h"
#include "engine/widgets/ScrollView.h"
#include "support/Frames.h"
#include "support/Stage.h"

using namespace engine;

namespace game {
namespace {

class Drawing : public Stage {
protected:
    // Must come before colourAt(), which reads the frame kept here and not the live window.
    void drawFrame() {
        harness().draw();
        frame_ = harness().window().readFrame();
    }
    // Turns a point of the stage, 1024 x 768 with y upwards, into a pixel of a frame 1280 wide
    // with rows downwards: {512, 40} is column 640, row 728. A y of 0 would give row 768, one past
    // the last, so points must lie above the bottom edge. Rows are pitch bytes apart, which may be
    // more than three bytes for each pixel.
    std::array<int, 3> colourAt(Vec2 point) const {
        const auto x = static_cast<std::ptrdiff_t>(point.x * 1.25f);
        const auto y = static_cast<std::ptrdiff_t>(768 - point.y);
        const Uint8* pixel = static_cast<const Uint8*>(frame_->pixels) + y * frame_->pitch + 3 * x;
        return {pixel[0], pixel[1], pixel[2]};
    }
    int redAt(Vec2 point) const { return colourAt(point)[0]; }
    // Covers the whole stage, so it has to be added before whatever is to be seen on top of it.
    static void fillWith(Colour colour, Node& parent = stage()) {
        parent.add<DrawNode>(std::vector<Vec2>{{0, 0}, {1024, 0}, {1024, 768}, {0, 768}}, colour);
    }

private:
    sdl::Surface frame_;
};

TEST_F(Drawing, WhereNothingIsDrawnTheWindowShowsTheColourOfTheFrames) {
    drawFrame();
    EXPECT_THAT(colourAt({512, 40}), testing::ElementsAre(frameColour.red, frameColour.green, frameColour.blue));
}

TEST_F(Drawing, VisibilityPassesToChildrenButOpacityDoesNot) {
    fillWith(black);
    Node* faint = stage().add<Sprite>(square, Vec2{100, 100});
    faint->setOpacity(100);
    // A child's place counts from the lower left corner of its parent. The square is 60 wide, so
    // this one is centred at 100 - 30 + 130 = 200 and 100 - 30 + 30 = 100, clear of the parent,
    // where its own opacity can be read.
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
    fillWith(black);
    stage().add<ProgressTimer>(square, ProgressTimer::Type::Bar, Vec2{100, 100})->setPercentage(25);
    stage().add<ProgressTimer>(square, ProgressTimer::Type::Radial, Vec2{300, 100})->setPercentage(55);
    auto* view = stage().add<ScrollView>(Size{500, 400}, ScrollView::Ends::Stop);
    // Centred on the view's upper right corner, so that only the quarter inside the view may show.
    view->content().add<Sprite>(square, Vec2{500, 400});
    // Added after the view and outside it, this shows that the clipping ends with the view.
    stage().add<Sprite>(square, Vec2{700, 700});
    drawFrame();
    // The bar fills a quarter of 70 to 130, up to x 85, so 82 is lit and 88 dark. The radial timer
    // sweeps 55%, or 198 degrees, clockwise from the top: {297, 75} lies at about 187 degrees and
    // is lit, {275, 75} at 225 and is dark.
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
    // Enlarged edges blend opaque texels with transparent neighbours; if those carried a dark
    // colour, the row through the white shapes would dip below white.
    const auto darkest = [&](int from, int to) {
        int red = 255;
        for (int x = from; x < to; ++x) red = std::min(red, redAt({static_cast<float>(x), 400}));
        return red;
    };
    EXPECT_GE(darkest(0, 700), 253);
    EXPECT_EQ(darkest(700, 900), 0);
}

TEST_F(Drawing, BoldTextIsOnlyALittleHeavier) {
    fillWith(black);
    // Adds up the brightness along one row through the middle of the letters, a measure of how
    // wide their strokes are there. The label is hidden after its frame is read, or the plain text
    // would still be there when the bold is measured.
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
    fillWith(black, *next);
    next->add<Sprite>(square, windowCentre);
    director().replaceScene(std::move(next), 0.5f);
    // The fade lasts 30 frames, 15 down to black and 15 up again. Frame 6 shows 1 - 6/15 of the
    // white scene, or 153, and frame 12 shows 51; frames 18, 24 and 30 show 3/15, 9/15 and all of
    // the next one, whose corner is black.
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
    // Half of the square is 30 wide, so at -29 a strip of 1 is still on the stage and gives the
    // one fan expected, while at -31 nothing is left.
    stage().add<Sprite>(square, Vec2{-29, 100});
    stage().add<Sprite>(square, Vec2{-31, 100});
    stage().add<Sprite>(square, windowCentre)->park();
    stage().add<Sprite>(square, windowCentre)->setOpacity(0);
    stage().add<Sprite>(square, windowCentre)->setScale(0);
    CountingRenderer renderer;
    harness().application().draw(renderer);
    EXPECT_EQ(renderer.fans, 1);
}

// The room chooser's landscape is 5700 pixels wide, so a card of 2048 draws it from three tiles.
class LargePicture : public Drawing {
protected:
    static constexpr auto landscape = "LS_BG.png";
    // As a fraction of the width it can serve as an anchor, which puts the seam between the first
    // two tiles at the window's centre and turns the picture about it.
    static constexpr float firstSeam = 1900.0f / 5700;

    sdl::Surface drawOn(HarnessOptions card, const std::function<void(Sprite&)>& place) {
        card.drawsEveryFrame = true;
        // Starts afresh with this card's options, so the scene has to be set again, and the step
        // lets the change take effect before stage() is used.
        launch(std::move(card));
        director().replaceScene(emptyScene());
        step();
        place(*stage().add<Sprite>(landscape, windowCentre));
        harness().draw();
        return harness().window().readFrame();
    }
    void expectTheSameOnBothCards(const std::function<void(Sprite&)>& place) {
        const sdl::Surface large = drawOn({}, place);
        const sdl::Surface small = drawOn({.maxTexture = sdl::smallestTextureLimit}, place);
        // Where a seam meets the picture's own edge, a pixel of the outline may be in on one card and out on
        // the other; a seam that could be seen would differ all along.
        EXPECT_LE(compare(*large, *small).pixels, 4) << compare(*large, *small);
    }
};

TEST_F(LargePicture, ShowsNoSeamWhenEnlargedAndTurned) {
    expectTheSameOnBothCards([](Sprite& sprite) {
        sprite.setAnchor({firstSeam, 0.6f});
        sprite.setScale(5.7f);
        sprite.setRotation(30);
    });
}

TEST_F(LargePicture, LeavesNoGapWhenShrunkAndTurned) {
    expectTheSameOnBothCards([](Sprite& sprite) {
        sprite.setScale({0.37f, 0.53f});
        sprite.setRotation(-12);
        // Seen through, tiles that overlapped would blend twice along the seam and show there,
        // just as a gap would.
        sprite.setOpacity(200);
    });
}

TEST(TextureTiles, EachHoldsNoMoreThanTheLimitAndTogetherThePicture) {
    // A picture within the limit stays whole, without borders. Otherwise a tile has room for 2048
    // - 2 = 2046 pixels of its own along a side: 4092 makes two and 4093 three, though end tiles
    // need only one border. For 2049 x 4097 that is 2 x 3 tiles.
    for (const auto& [picture, limit, tiles] : {std::tuple{SDL_Point{5700, 1536}, 2048, 3},
                                                {{2048, 2048}, 2048, 1},
                                                {{2049, 4097}, 2048, 6},
                                                {{4092, 10}, 2048, 2},
                                                {{4093, 10}, 2048, 3}}) {
        SCOPED_TRACE(std::to_string(picture.x) + " x " + std::to_string(picture.y));
        const std::vector<sdl::TextureTile> grid = sdl::tilesFor(picture, limit);
        EXPECT_EQ(grid.size(), tiles);
        std::vector<int> drawn(static_cast<std::size_t>(picture.x * picture.y));
        // The part is what a tile draws; stored is what its texture holds, borders included.
        for (const auto& [part, stored] : grid) {
            EXPECT_LE(std::max(stored.w, stored.h), limit);
            for (int y = part.y; y < part.y + part.h; ++y) {
                for (int x = part.x; x < part.x + part.w; ++x)
                    ++drawn[(static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.x)) +
                            static_cast<std::size_t>(x)];
            }
            // A pixel more on each side that has a neighbour, and none beyond the picture.
            EXPECT_EQ(stored.x, std::max(part.x - 1, 0));
            EXPECT_EQ(stored.y, std::max(part.y - 1, 0));
            // A part ending at x 1900 of 5700 is stored up to 1901, one ending at 5700 no further.
            EXPECT_EQ(stored.x + stored.w, std::min(part.x + part.w + 1, picture.x));
            EXPECT_EQ(stored.y + stored.h, std::min(part.y + part.h + 1, picture.y));
        }
        // A count of 0 would be a gap and 2 an overlap, so each pixel must have exactly 1.
        EXPECT_EQ(std::ranges::count(drawn, 1), picture.x * picture.y);
    }
}

}  // namespace
}  // namespace game
