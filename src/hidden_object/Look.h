// What the mode's screens have in common to look at.
#pragma once

#include <optional>

#include "app/Design.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressTimer.h"
#include "shell/Dimmer.h"

namespace game {

// The opacity of the black sheet behind a popup, a banner or the wait for a video.
inline constexpr int dimmerOpacity = Dimmer::light;

// Above the objects and the buttons.
inline constexpr int effectsZ = 50;

// Particles that wait until they are restarted, parked unless they have a place of their own.
inline engine::ParticleSystem* addIdleParticles(engine::Node& parent, std::string_view file, float scale,
                                                std::optional<engine::Vec2> position = std::nullopt) {
    auto* particles = parent.add<engine::ParticleSystem>(file, position.value_or(engine::Vec2{}));
    if (!position) particles->park();
    particles->setScale(scale);
    particles->setZ(effectsZ);
    particles->stop();
    return particles;
}

// A groove with a bar in it, which starts empty.
class ProgressBar : public engine::Sprite {
public:
    ProgressBar(std::string_view groove, std::string_view bar, engine::Vec2 position)
        : engine::Sprite(groove, position),
          bar_(add<engine::ProgressTimer>(bar, engine::ProgressTimer::Type::Bar, size().centre())) {
        setZ(5);
    }

    void slide(int fromPercent, int toPercent) {
        bar_->run(engine::progressFromTo(1.0f, static_cast<float>(fromPercent), static_cast<float>(toPercent)));
    }

private:
    engine::ProgressTimer* bar_;
};

}  // namespace game
