// The game on saved values and resource files that have gone wrong.
#include "app/HostBridge.h"
#include "app/Keys.h"
#include "engine/sdl/Mixer.h"
#include "routes.h"
#include "support/Player.h"
#include "support/TempFolder.h"

using namespace engine;

namespace game {
namespace {

using BadData = Player;

// Cuts by bytes, whatever the format: a file of 1001 bytes gives its first 500, so its beginning
// stays intact and the end is missing.
std::string firstHalfOf(const std::string& file) {
    const std::string content = Resources(MARBLEWICK_RESOURCES).read(file);
    return content.substr(0, content.size() / 2);
}

TEST_F(BadData, EveryScreenPlaysOnAbsurdSavedValues) {
    std::vector<std::string_view> numbers{keys::coins, keys::highestOpenLevel, keys::tileLevel, keys::hints,
                                          keys::undos, keys::shuffles};
    const auto progress = series(keys::levelProgress, 5);
    const auto stages = series(keys::levelStage, 5);
    numbers.insert(numbers.end(), progress.begin(), progress.end());
    numbers.insert(numbers.end(), stages.begin(), stages.end());

    for (const int value : {std::numeric_limits<int>::min(), -1, 0, std::numeric_limits<int>::max()}) {
        for (const RouteEntry& route : allRoutes()) {
            SCOPED_TRACE(classNameOf(route.screen) + " on " + std::to_string(value));
            launch();
            // The values go into the store before the restart, so the game that starts next finds
            // them already saved.
            for (const auto key : numbers) save(key, value);
            harness().restart();
            shared.SelectedLevel = destination::tilePlayArea;
            open(classNameOf(route.screen));
            for (int i = 0; i < 150; ++i) {
                // 137 shares no factor with 1024, nor 211 with 768, so the 150 taps repeat no
                // column and no row. Tap 1 lands at (137, 211), tap 4 at (548, 76).
                tap({static_cast<float>(i * 137 % 1024), static_cast<float>(i * 211 % 768)});
                // The reward arrives in each round, whether or not the screen asked for one.
                AfterWatchAdsReward2();
                step(6);
            }
            waitForInput();
            // The smallest of the four stands for all: one negative amount is enough to fail.
            EXPECT_GE(std::min({shared.HOTotalCoin, shared.TotalHint, shared.TotalUndo, shared.TotalShuffle}), 0);
            EXPECT_GE(shared.SelectedPlayArea, 1);
        }
    }
}

TEST_F(BadData, ATruncatedFileStopsTheGameWithItsName) {
    for (const std::string file : {"tool_done.plist", "PA1_Trash_Item_3.png", "Dimbo Regular.ttf"}) {
        const TempFolder folder;
        folder.linkResources();
        // The font is replaced outright by four bytes, while the other two keep their first half.
        folder.write(file, file.ends_with(".ttf") ? "junk" : firstHalfOf(file));
        launch({.resources = folder.path()});
        // Handed over uncalled, since the matcher must make the call itself to catch the
        // exception. Drawing is part of it, so an error that comes up only then counts too.
        const auto showTheBedroom = [&] {
            open("View1_BedRoom");
            harness().draw();
        };
        EXPECT_THAT(showTheBedroom, testing::ThrowsMessage<ResourceError>(testing::HasSubstr(file)));
    }
}

TEST_F(BadData, ADamagedLargePictureStopsTheGameWithItsName) {
    const std::string background = "PA1_BG.png";  // Large enough to be decoded on a thread of its own.
    std::string content = Resources(MARBLEWICK_RESOURCES).read(background);
    // Overwrites 1000 bytes from the middle on and keeps the length, so the file is damaged but
    // not short. The picture must have at least 1999 bytes, or the fill would run past its end.
    std::fill_n(content.begin() + static_cast<std::ptrdiff_t>(content.size() / 2), 1000, '\x5a');
    const TempFolder folder;
    folder.linkResources();
    folder.write(background, content);
    launch({.resources = folder.path(), .drawsEveryFrame = true});
    const auto showTheBedroom = [&] {
        open("View1_BedRoom");
        harness().draw();
    };
    EXPECT_THAT(showTheBedroom, testing::ThrowsMessage<ResourceError>(testing::HasSubstr(background)));
}

TEST_F(BadData, ASoundThatIsCutShortPlaysAsFarAsItGoes) {
    const TempFolder folder;
    // The folder needs no other files, because this test builds its own mixer and launches no
    // game.
    for (const auto file : {sounds::music, sounds::cheer}) folder.write(file, firstHalfOf(std::string(file)));
    // Must come before the mixer is built, as SDL picks its driver when audio is opened. The
    // override priority also beats a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    Resources halves(folder.path());
    sdl::Mixer mixer(halves);
    mixer.playMusic(sounds::music);
    mixer.playEffect(sounds::cheer, Audio::Playback::Looped);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    // Channel -1 asks for the number of channels in use, so 1 is the looped cheer. A channel that
    // is fading out still counts.
    EXPECT_EQ(Mix_Playing(-1), 1);
    mixer.stopAllEffects();
    mixer.setMusicVolume(0);
    EXPECT_EQ(Mix_Playing(-1), 1) << "the loop fades out, and is not cut off";
    EXPECT_EQ(Mix_PlayingMusic(), 1) << "the music plays on at volume 0";
}

}  // namespace
}  // namespace game
