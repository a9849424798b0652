// A spray of small pictures, described by a property list. It is created running. Particles live
// in the node's own space, so they follow it wherever it goes.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/resources/Pictures.h"
#include "engine/scene/Node.h"

namespace engine {

// The keys of a particle file. Times are seconds; angles are degrees anticlockwise from the x axis;
// a variance is the most that one particle may differ either way.
struct ParticleRecipe {
    // Throws a ResourceError if the file or its picture cannot be used.
    explicit ParticleRecipe(std::string_view file);

    std::shared_ptr<Picture> picture;
    std::vector<Colour> colours;  // "colours": hexadecimal, parted by spaces. Each particle takes one.
    Blend blend;                  // "additive"
    float burst;                  // Particles let go at the start.
    float rate;                   // Particles a second after that,
    float duration;               // for this long; negative for ever.
    float life, lifeVariance;
    Vec2 spread;   // "spreadX", "spreadY": the variance of the birthplace.
    float radius;  // How far along its heading a particle is born.
    float angle, angleVariance;
    float speed, speedVariance;
    float drag;  // The share of its speed that a particle loses in a second.
    float gravity;
    float startSize, endSize, sizeVariance;  // The variance is a share of the size.
    float spinVariance;
};

class ParticleSystem : public Node {
public:
    explicit ParticleSystem(std::string_view file, Vec2 position = {});
    ParticleSystem(ParticleRecipe recipe, Vec2 position);

    // Starts again from the beginning.
    void restart();
    // Lets no more particles go; those in the air live out their lives.
    void stop() { emitting_ = false; }
    bool isEmitting() const { return emitting_; }
    // From now on, once it has stopped and its last particle has died, it takes itself out of its
    // parent: for a burst that nobody will start again. At once if that is so already.
    void removeWhenDone();
    int particleCount() const { return static_cast<int>(particles_.size()); }

private:
    struct Particle {
        Vec2 position, velocity;
        float age, life, scale, spin;
        Colour colour;
    };

    void update(float dt) override;
    void draw(Painter& painter, const Transform& toScreen) override;
    void emit();
    float vary(float variance);

    ParticleRecipe recipe_;
    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool removesWhenDone_ = false;
    float elapsed_ = 0;
    float due_ = 0;
    std::uint32_t noise_ = 1;  // Its own chance, so that looks never change how a seeded game goes.
};

}  // namespace engine
