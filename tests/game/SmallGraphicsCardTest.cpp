// The game on a graphics card that holds textures of no more than 2048 pixels a side, which
// several of its pictures are larger than.
#include "engine/sdl/Window.h"
#include "routes.h"
#include "support/Frames.h"
#include "support/Player.h"

using namespace engine;

namespace game {
namespace {

class SmallGraphicsCard : public Player {
protected:
    // Each screen as it first stands still.
    std::vector<std::pair<std::string, sdl::Surface>> drawEveryScreen(HarnessOptions options) {
        launch(std::move(options));
        std::vector<std::pair<std::string, sdl::Surface>> frames;
        for (const RouteEntry& route : allRoutes()) {
            shared.SelectedLevel = destination::roomChooser;
            open(classNameOf(route.screen));
            wait(1);
            harness().draw();
            frames.emplace_back(scene(), harness().window().readFrame());
        }
        return frames;
    }
};

TEST_F(SmallGraphicsCard, DrawsEveryScreenAsALargeOneDoes) {
    const auto large = drawEveryScreen({});
    const auto small = drawEveryScreen({.maxTexture = sdl::smallestTextureLimit});
    ASSERT_EQ(small.size(), large.size());
    for (std::size_t i = 0; i < large.size(); ++i) {
        const FrameDifference difference = compare(*large[i].second, *small[i].second);
        EXPECT_EQ(small[i].first, large[i].first);
        EXPECT_LE(difference.largest, 8) << large[i].first << ": " << difference;
        EXPECT_LE(difference.pixels, 50) << large[i].first << ": " << difference;
    }
}

}  // namespace
}  // namespace game
