/*
 * Reads a recipe from a property list and runs the spray that it describes. A restart empties the
 * spray and schedules updates; each update lets go the particles that are due, moves and ages
 * those in the air, drops the dead, and unschedules itself once emission is over and none is left.
 * Drawing works out size, turn and strength from a particle's age and changes nothing in it.
 */
#include "engine/scene/ParticleSystem.h"

#include <sstream>

#include "engine/Engine.h"
#include "engine/scene/Painter.h"

namespace engine {
namespace {

constexpr float mostParticles = 1000;

std::vector<Colour> parseColours(const std::string& text) {
    std::vector<Colour> colours;
    std::istringstream words(text);
    // The word ff8000 gives the bytes 255, 128 and 0. Reading stops at the first word that is not
    // hexadecimal.
    for (unsigned rgb = 0; words >> std::hex >> rgb;) {
        const auto byte = [rgb](int shift) { return static_cast<std::uint8_t>(rgb >> shift); };
        colours.push_back({byte(16), byte(8), byte(0)});
    }
    // The list must never be empty, as emit takes a remainder by its size.
    if (colours.empty()) colours.push_back(white);
    return colours;
}

}  // namespace

ParticleRecipe::ParticleRecipe(std::string_view file) {
    const Dictionary& keys = dictionary(file);
    // Checked before the picture is fetched, so that the error names the particle file.
    if (keys.text("picture").empty()) throw ResourceError(file, "it names no picture");
    picture = pictures().get(keys.text("picture"));
    colours = parseColours(keys.text("colours"));
    blend = keys.number("additive") != 0 ? Blend::Additive : Blend::Normal;
    burst = keys.number("burst");
    rate = keys.number("rate");
    duration = keys.number("duration");
    life = keys.number("life", 1);
    lifeVariance = keys.number("lifeVariance");
    spread = {keys.number("spreadX"), keys.number("spreadY")};
    radius = keys.number("radius");
    angle = keys.number("angle");
    angleVariance = keys.number("angleVariance", 180);
    speed = keys.number("speed");
    speedVariance = keys.number("speedVariance");
    drag = keys.number("drag");
    gravity = keys.number("gravity");
    startSize = keys.number("startSize");
    // Falls back on the startSize read just above, so the order of these two lines matters.
    endSize = keys.number("endSize", startSize);
    sizeVariance = keys.number("sizeVariance");
    spinVariance = keys.number("spinVariance");
}

ParticleSystem::ParticleSystem(std::string_view file, Vec2 position) : ParticleSystem(ParticleRecipe(file), position) {}

ParticleSystem::ParticleSystem(ParticleRecipe recipe, Vec2 position) : recipe_(std::move(recipe)) {
    setPosition(position);
    restart();
}

void ParticleSystem::restart() {
    particles_.clear();
    emitting_ = true;
    elapsed_ = 0;
    // The burst is only noted as due here; the next update lets it go, under the same limit as the
    // steady rate.
    due_ = recipe_.burst;
    scheduleUpdate();
}

void ParticleSystem::removeWhenDone() {
    removesWhenDone_ = true;
    if (!emitting_ && particles_.empty()) removeFromParent();
}

float ParticleSystem::vary(float variance) {
    noise_ = noise_ * 1664525 + 1013904223;
    // The top 24 bits divided by 2^23 run from 0 to just under 2, so a variance of 10 gives from
    // -10 to just under 10.
    return variance * (static_cast<float>(noise_ >> 8) / (1 << 23) - 1);
}

void ParticleSystem::emit() {
    const Vec2 heading = direction(recipe_.angle + vary(recipe_.angleVariance));
    // One heading serves both birthplace and velocity, so without spread a particle moves along a
    // line through the centre. The initialisers run in order, and the colour comes from the noise
    // that the last vary left behind.
    particles_.push_back({
        .position = heading * recipe_.radius + Vec2{vary(recipe_.spread.x), vary(recipe_.spread.y)},
        .velocity = heading * (recipe_.speed + vary(recipe_.speedVariance)),
        .age = 0,
        .life = recipe_.life + vary(recipe_.lifeVariance),
        .scale = 1 + vary(recipe_.sizeVariance),
        .spin = vary(recipe_.spinVariance),
        .colour = recipe_.colours[(noise_ >> 16) % recipe_.colours.size()],
    });
}

void ParticleSystem::update(float dt) {
    if (emitting_) {
        const float room = mostParticles - static_cast<float>(particles_.size());
        // The fraction left in due_ is carried over: at 90 a second and a dt of 1/60, 1.5 are due,
        // one goes and 0.5 waits. What exceeds the room is dropped, not saved up for later.
        for (due_ = std::min(due_ + recipe_.rate * dt, room); due_ >= 1; --due_) emit();
        elapsed_ += dt;
        // Tested after emitting, so a duration of 0 still gets one update, which is enough for a
        // burst.
        emitting_ = recipe_.duration < 0 || elapsed_ < recipe_.duration;
    }
    for (Particle& particle : particles_) {
        particle.velocity = particle.velocity * (1 - recipe_.drag * dt) - Vec2{0, recipe_.gravity * dt};
        particle.position = particle.position + particle.velocity * dt;
        particle.age += dt;
    }
    // Those that stay have an age below their life, so draw divides by a life above zero and its t
    // stays under 1.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (!emitting_ && particles_.empty()) {
        unscheduleUpdate();
        // Leaving the parent is the last step, so no member is used after it.
        if (removesWhenDone_) removeFromParent();
    }
}

void ParticleSystem::draw(Painter& painter, const Transform& toScreen) {
    constexpr Size unit{1, 1};
    for (const Particle& particle : particles_) {
        const float t = particle.age / particle.life;
        const float side = std::lerp(recipe_.startSize, recipe_.endSize, t) * particle.scale;
        // The added 1 gives particles different angles from birth: a spin of 90 starts at 90
        // degrees and reaches 180 after a second.
        const Vec2 along = direction(particle.spin * (particle.age + 1)) * side;
        const Vec2 across{-along.y, along.x};
        // Taking off half of both sides puts the middle of the unit square, not its corner, on the
        // particle.
        const Transform place = toScreen * Transform{along, across, particle.position - (along + across) * 0.5f};
        if (!painter.canSee(place, unit)) continue;
        // A particle swells into view quickly and fades over the last part of its life.
        const float strength = std::min({1.0f, t * 12, (1 - t) * 2.5f});
        // Strength is full from a twelfth of the life to three fifths of it; at t = 0.8 it is 0.5,
        // an alpha of 127.
        painter.quad(&recipe_.picture->texture(painter.renderer()), place, unit,
                     particle.colour.withAlpha(static_cast<int>(strength * 255)), recipe_.blend);
    }
}

}  // namespace engine
