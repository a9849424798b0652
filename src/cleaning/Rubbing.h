// Rubbing dirt away, in a room or a task popup. An invisible marker rides at the working end of the
// held tool, and every move of the finger wears down the dirt that the marker touches.
#pragma once

#include <span>

#include "shell/Hand_Indication.h"

namespace game {

struct RubRule {
    std::string_view sound = {};  // Played while rubbing, at most once in `soundInterval`.
    float soundInterval = 0.5f;
    int step = 2;      // The opacity that one move takes off,
    int clearAt = 10;  // and the opacity at which the dirt is gone.
};

// A piece of dirt, which rubbing wears down until it is cleared, and then parks out of every box test.
class Dirt : public engine::Sprite {
public:
    using engine::Sprite::Sprite;

    bool isCleared() const { return cleared_; }
    void clear();
    // How much of it is left, from 255 down to nothing. Its opacity shows it.
    int thickness() const { return thickness_; }
    void setThickness(int thickness);

private:
    bool cleared_ = false;
    int thickness_ = 255;
};

// Must share its parent with the dirt and with the hint overlay.
class Rubbing : public engine::Node {
public:
    explicit Rubbing(Hand_Indication& hints);

    void moveMarker(engine::Vec2 position) { marker_->setPosition(position); }
    bool reaches(const engine::Node& node) const { return marker_->touches(node); }

    // One move over one kind of dirt. A piece that is cleared bursts and is parked. Returns true on
    // the move that clears the last piece.
    bool rub(std::span<Dirt* const> dirt, const RubRule& rule);
    // One move over one piece, wherever the marker is, with no burst. Returns true if that cleared it.
    bool wearDown(Dirt& piece, const RubRule& rule);

    // Plays the rule's sound, unless a rubbing sound was played only just now.
    void makeSound(const RubRule& rule);
    void Sound_Reset();

    // An arrow bounces over each piece that is left, until the piece is rubbed.
    void showArrows(std::span<Dirt* const> dirt);
    void hideArrows();

private:
    Hand_Indication& hints_;
    engine::Sprite* marker_;
    std::vector<Hand_Indication*> arrows_;
    bool soundIsRecent_ = false;
};

// A tool whose work is done, or that is let go, leaves by the left edge.
engine::Action flyOff(const engine::Node& tool);
// Rocks a tool from side to side for ever.
engine::Action wobble(float degrees);
// One beat of a hammer or a needle, with its sound. The tool is left tilted.
engine::Action stroke(std::string_view sound);
// The sounds alone of so many strokes, in time with them, for a tool that may be caught in mid-swing.
engine::Action strokeSounds(int strokes, std::string_view sound);
// Gives a spray bottle its mist, already running, from its nozzle: a point of its own picture. The
// mist blows along `heading`, in degrees anticlockwise from the bottle's right.
engine::ParticleSystem* addMist(engine::Sprite& bottle, engine::Vec2 nozzle, float heading = 0);

}  // namespace game
