// The two-step wash that several task popups share: spray until every patch of foam has built up,
// then wipe the foam away, and the dirt under it with it.
#pragma once

#include "cleaning/Rubbing.h"

namespace game {

class Foam {
public:
    // Adds the patches, unseen as yet, to `parent`. With `bursts`, each finished patch sparkles.
    Foam(engine::Node& parent, const std::vector<engine::Vec2>& places, std::vector<engine::Sprite*> dirt,
         Rubbing& rubbing, Hand_Indication* bursts);

    // Each is one move of the tool, and returns true when its step is complete.
    bool AddBubble();
    bool RemoveBubble();

private:
    void fadeDirt();
    void celebrate(engine::Vec2 place);

    std::vector<Dirt*> patches_;
    std::vector<engine::Sprite*> dirt_;
    // How much of the dirt under the foam is left, which its opacity shows.
    int dirtLeft_ = 255;
    Rubbing& rubbing_;
    Hand_Indication* bursts_;
};

}  // namespace game
