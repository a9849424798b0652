/*
 * Checks how nodes are placed, measured, ordered and drawn from, on the stage that the fixture
 * provides. The tests add nodes, change them through their setters and read the result back from
 * transforms, boxes, sizes or counts. Frames pass only where a test steps or waits, so what is
 * checked without a step must hold as soon as the setter returns.
 */
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "support/Stage.h"

using namespace engine;

namespace game {
namespace {

using Nodes = Stage;
using testing::ElementsAre;

TEST_F(Nodes, ALayerScalesAboutItsCentreAndAPlainNodeAboutItsOrigin) {
    Node* layer = stage().add<Layer>();
    Node* plain = stage().add<Node>();
    for (Node* node : {layer, plain}) {
        node->setScale(2);
        node->setPosition({10, 0});
    }
    // Doubling about (512, 384) leaves that point in place, so only the shift of 10 shows. The
    // plain node doubles from its origin: 2 * 512 + 10 = 1034 and 2 * 384 = 768.
    EXPECT_THAT(layer->toScreen().apply({512, 384}), IsNear(Vec2{522, 384}));
    EXPECT_THAT(plain->toScreen().apply({512, 384}), IsNear(Vec2{1034, 768}));
    // The way back: 542 less the shift is 20 right of the centre, which halves to 10, giving 522.
    EXPECT_THAT(layer->toLocal({542, 384}), IsNear(Vec2{522, 384}));
}

TEST_F(Nodes, ABoxFollowsAnchorScaleRotationAndPictureAndIncludesItsEdges) {
    auto* sprite = stage().add<Sprite>(square, Vec2{100, 100}, Vec2{2, 1});
    // The square is 60 by 60, so at scale (2, 1) the box runs from (40, 70) to (160, 130). The
    // sprite at (190, 160) below shares just that last corner.
    EXPECT_TRUE(sprite->contains({160, 130}));
    EXPECT_FALSE(sprite->contains({160.1f, 130}));
    EXPECT_TRUE(sprite->touches(*stage().add<Sprite>(square, Vec2{190, 160})));
    EXPECT_THAT(centreOf(*sprite->add<Node>()), IsNear(Vec2{40, 70}));

    sprite->setAnchor({0, 0});
    sprite->setRotation(90);  // Clockwise, so its width now hangs down.
    // Turned about its corner at (100, 100), the box covers x from 100 to 160 and y from -20 to
    // 100.
    EXPECT_THAT(sprite->box().centre(), IsNear(Vec2{130, 40}));
    sprite->setPicture(blackout);
    EXPECT_EQ(sprite->size().corner(), (Vec2{1280, 768}));

    // Two parked nodes meet nothing, not even each other, until they are placed again.
    Node* other = stage().add<Sprite>(square, Vec2{});
    other->park();
    sprite->park();
    EXPECT_FALSE(sprite->touches(*other));
    EXPECT_FALSE(other->touches(*sprite));
    EXPECT_FALSE(sprite->contains(hiddenPosition));
    // Parking is a state, not just a place: at the same position, a node that was put there by
    // setPosition is met again.
    sprite->setPosition(other->position());
    EXPECT_FALSE(sprite->isParked());
    EXPECT_TRUE(sprite->contains(hiddenPosition));
}

TEST_F(Nodes, DrawInOrderOfZThenOfArrival) {
    stage().setName("P");
    std::vector<Node*> nodes;
    for (const char* name : {"a", "b", "c", "d"}) {
        nodes.push_back(stage().add<Node>());
        nodes.back()->setName(name);
    }
    nodes[0]->setZ(5);
    nodes[1]->setZ(5);
    nodes[3]->setZ(-1);
    nodes[1]->setZ(0);
    std::string order;
    stage().forEach([&](Node& node) { order += node.name(); });
    // A negative z draws before the parent. b was moved to 0 last but still precedes c, because it
    // was added first.
    EXPECT_EQ(order, "dPbca");
}

TEST_F(Nodes, ALabelTakesTheSizeOfItsText) {
    auto* label = stage().add<Label>("10", gameFont(40));
    const Size two = label->size();
    label->setText("1010\n1");
    EXPECT_NEAR(label->size().width, 2 * two.width, 2);
    EXPECT_NEAR(label->size().height, 2 * two.height, 2);
}

TEST_F(Nodes, EveryParticleEffectEmitsAndDiesDownWhenStopped) {
    for (const std::string name : {"tool_done", "PhaseCompleteParticle", "cleaningSpray", "WeldingParticle", "circle",
                                   "colorfulCircle", "cameraFlash", "starBlast", "bg_sparkle"}) {
        SCOPED_TRACE(name);
        auto* system = stage().add<ParticleSystem>(name + ".plist");
        // Stopped before its first frame, a system must emit nothing until it is restarted.
        system->stop();
        step(5);
        EXPECT_EQ(system->particleCount(), 0);
        system->restart();
        step(5);
        EXPECT_GT(system->particleCount(), 0);
        system->stop();
        wait(3);
        EXPECT_EQ(system->particleCount(), 0);
    }
}

TEST_F(Nodes, PicturesAreReadOnceAndReleasedWithTheirScene) {
    stage().add<Sprite>(square)->setPicture(blackout);
    const int filesRead = resources().filesRead();
    // No sprite shows the square any more, yet the scene still holds it, so this reads no file.
    stage().add<Sprite>(square);
    auto next = emptyScene();
    next->add<Sprite>(blackout);
    EXPECT_EQ(resources().filesRead(), filesRead);

    director().replaceScene(std::move(next));
    step();
    EXPECT_THAT(pictures().loaded(), ElementsAre(testing::Key(blackout)));
}

}  // namespace
}  // namespace game
