/*
 * Compares drawn outlines, not node sizes, of the visible sprites that come after the tray among
 * its parent's children, and so are drawn over it.
 */
#include "support/Trays.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/Drawings.h"
#include "support/Player.h"

using namespace engine;

namespace game {

void expectTheTrayInSightAndHoldingWhatLiesOnIt(const Sprite& tray) {
    const Rect edge = drawingOf(tray);
    const auto& siblings = tray.parent()->children();
    const auto after = std::ranges::find_if(siblings, [&](const auto& child) { return child.get() == &tray; });
    ASSERT_NE(after, siblings.end());
    for (auto each = std::next(after); each != siblings.end(); ++each) {
        const auto* sprite = dynamic_cast<const Sprite*>(each->get());
        if (!sprite || !Player::sees(*sprite) || sprite->picture() == "Hand_Indication.png") continue;
        const Rect drawn = drawingOf(*sprite);
        if (drawn.width() > edge.width() / 2) {
            int hidden = 0;  // Points along the edge, just inside it.
            // Samples every 10 units, 50 in from either end and 3 below the top: an edge from 0 to
            // 200 is tried at 11 points, from 50 to 150.
            for (float x = edge.left + 50; x <= edge.right - 50; x += 10) hidden += drawsAt(*sprite, {x, edge.top - 3});
            EXPECT_EQ(hidden, 0) << sprite->picture() << " hides the tray's top edge";
        } else if (edge.contains(drawn.centre())) {
            EXPECT_LE(std::ranges::max(beyond(drawn, edge)), mostOverTray) << sprite->picture() << " is off the tray";
        }
    }
}

}  // namespace game
