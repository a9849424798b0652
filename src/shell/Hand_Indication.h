// The hint overlay: a hand that shows a drag or a tap, a pulsing ring, a bouncing arrow, and the
// bursts that celebrate a finished step. A hint plays `times` times and then parks itself.
#pragma once

#include "app/Design.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"

namespace game {

class Hand_Indication : public engine::Layer {
public:
    enum class Burst { Small, Big };

    explicit Hand_Indication(int z);

    // Joins a hint that the hand is already playing; call HideHand first to replace it.
    void OneWayMove(engine::Vec2 from, engine::Vec2 to, float wait, float moveTime = 1, float scale = 1,
                    int times = engine::endless);
    void Blink(engine::Vec2 point, float wait, float scale = 1, int times = engine::endless);
    void HideHand();

    void Round1Indi1(engine::Vec2 point, float wait = 0, int times = engine::endless);
    void HideRound1();

    // Both also call off a burst that has not started yet.
    void Arrow(engine::Vec2 point, float wait = 0, float scale = 0.8f, int times = engine::endless);
    void ArrowHide();

    void Particle(engine::Vec2 point, float wait = 0.1f, Burst burst = Burst::Small);

private:
    // A burst is kept while a call-back may start it; only the newest of a kind ever is.
    struct Bursts {
        engine::ParticleRecipe recipe;
        engine::ParticleSystem* newest = nullptr;
        int callbacksDue = 0;

        void letGo();
    };

    engine::Sprite* addElement(std::string_view picture, engine::Vec2 anchor);
    void callOffBursts();

    engine::Sprite* hand_;
    engine::Sprite* ring_;
    engine::Sprite* arrow_;
    Bursts small_{engine::ParticleRecipe("tool_done.plist")};
    Bursts big_{engine::ParticleRecipe("PhaseCompleteParticle.plist")};
};

}  // namespace game
