// The hint overlay: a hand that shows a drag or a tap, a pulsing ring, a bouncing arrow, and the
// bursts that celebrate a finished step. A hint plays `times` times and then parks itself.
#pragma once

#include "app/Design.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"

namespace game {

class Hand_Indication : public Layer {
public:
    enum class Burst { Small, Big };

    explicit Hand_Indication(int z);

    // Joins a hint that the hand is already playing; call HideHand first to replace it.
    void OneWayMove(Vec2 from, Vec2 to, float wait, float moveTime = 1, float scale = 1, int times = endless);
    void Blink(Vec2 point, float wait, float scale = 1, int times = endless);
    void HideHand();

    void Round1Indi1(Vec2 point, float wait = 0, int times = endless);
    void HideRound1();

    // Both also call off a burst that has not started yet.
    void Arrow(Vec2 point, float wait = 0, float scale = 0.8f, int times = endless);
    void ArrowHide();

    void Particle(Vec2 point, float wait = 0.1f, Burst burst = Burst::Small);

private:
    // A burst is kept while a call-back may start it; only the newest of a kind ever is.
    struct Bursts {
        ParticleRecipe recipe;
        ParticleSystem* newest = nullptr;
        int callbacksDue = 0;

        void letGo();
    };

    Sprite* addElement(std::string_view picture, Vec2 anchor);
    void callOffBursts();

    Sprite* hand_;
    Sprite* ring_;
    Sprite* arrow_;
    Bursts small_{ParticleRecipe("tool_done.plist")};
    Bursts big_{ParticleRecipe("PhaseCompleteParticle.plist")};
};

}  // namespace game
