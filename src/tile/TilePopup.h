// What the tile mode's popups share: a dimmer, and a content node in the middle of the screen.
#pragma once

#include "shell/Dimmer.h"
#include "shell/Screen.h"

namespace game {

class TilePopup : public Screen {
protected:
    static constexpr int dimmerOpacity = Dimmer::medium;

    TilePopup();

    engine::Node& dimmer() const { return *dimmer_; }
    engine::Node& content() const { return *content_; }
    // Another node that is placed and scaled like the content.
    engine::Node* addCentredNode(int z);

    // The content swells from nothing and settles. Any sound is played when it is largest.
    void popIn(std::string_view sound = sounds::none);
    // The reverse, with input off until the popup is gone.
    void popOut(std::string_view sound = sounds::none);

private:
    engine::Node* dimmer_;
    engine::Node* content_;
};

}  // namespace game
