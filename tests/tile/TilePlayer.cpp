/*
 * Plays the tile mode through taps and waits, and reads its state back from the tile sprites.
 * tiles() gathers the sprites afresh, ordered by number, and the other readers filter that list by
 * freedom, highlight or position. Levels are reached through the shared play area, which
 * levelShown() also reads to find the slots and homes that positions are checked against.
 */
#include "tile/TilePlayer.h"

#include <map>

#include "app/HostBridge.h"
#include "tile/Panel.h"

using namespace engine;

namespace game {
namespace {

const Level& levelShown() { return levelNumbered(shared.SelectedPlayArea); }

// Float positions need not match whole coordinates exactly, so a hundredth of a unit is allowed.
bool isAt(const Tile& tile, Spot spot) {
    return (tile.position() - Vec2{static_cast<float>(spot.x), static_cast<float>(spot.y)}).length() < 0.01f;
}

template <class Test>
std::vector<int> numbersOf(const std::vector<Tile*>& tiles, Test test) {
    std::vector<int> numbers;
    for (const Tile* tile : tiles) {
        if (test(*tile)) numbers.push_back(tile->number());
    }
    return numbers;
}

}  // namespace

void TilePlayer::enter(int level) {
    // The level is stored in both places before the screen opens, so that whatever the screen
    // reads while it is being built is already right.
    save(keys::tileLevel, level);
    shared.SelectedPlayArea = level;
    open("Tile_PlayArea");
}

void TilePlayer::play(int level) {
    for (const auto key : {keys::tileTutorialDone, keys::hintUnlocked, keys::undoUnlocked, keys::shuffleUnlocked}) {
        save(key, true);
    }
    enter(level);
}

void TilePlayer::waitForPopup(const std::string& className) {
    waitUntil([&] { return isOpen(className); }, className);
    waitForInput();
}

void TilePlayer::waitForNewBoard() {
    // Call this before the scene changes. If the new board is already running, it is taken for the
    // old one and the wait goes on for yet another.
    const Node* old = director().runningScene();
    waitUntil([old] { return director().runningScene() != old; }, "a new board");
    waitForInput();
}

void TilePlayer::choose(std::string_view button) {
    // The sprites are looked up on each try, as the button may not exist at first. With several of
    // one picture, the last is judged.
    const auto isReady = [&] {
        const auto found = sprites(button);
        return inputIsOn() && !found.empty() && found.back()->scale() == plainScale && sees(*found.back());
    };
    waitUntil(isReady, std::string(button));
    tap(button);
}

void TilePlayer::watchVideo() {
    choose(watchButton);
    // Called directly, so that the test need not wait for a video.
    AfterWatchAdsReward2();
    step();
}

std::vector<Tile*> TilePlayer::tiles() {
    std::vector<Tile*> found;
    // The cast is unchecked, so this picture must belong to tiles alone.
    for (Sprite* box : sprites("CPA_PA_Box.png")) found.push_back(static_cast<Tile*>(box));
    // tile() indexes this list by number - 1, and takeFromTop() relies on the last being the
    // topmost.
    std::ranges::sort(found, {}, &Tile::number);
    return found;
}

std::vector<int> TilePlayer::freeTiles() { return numbersOf(tiles(), std::mem_fn(&Tile::isFree)); }

std::vector<int> TilePlayer::highlightedTiles() {
    // The highlight is the tile's first child, so a child added before it would be read instead.
    return numbersOf(tiles(), [](const Tile& tile) { return tile.children().front()->isShown(); });
}

std::vector<int> TilePlayer::panel() {
    const std::vector<Tile*> all = tiles();
    std::vector<int> numbers;
    for (int slot = 0; slot < Panel::slotCount; ++slot) {
        const auto here = numbersOf(
            all, [slot](const Tile& tile) { return tile.isVisible() && isAt(tile, levelShown().framing.slot(slot)); });
        // Reading stops at the first slot without exactly one resting tile. With slots 0, 1 and 3
        // filled, only two numbers come back.
        if (here.size() != 1) break;
        numbers.push_back(here.front());
    }
    return numbers;
}

std::string TilePlayer::panelKinds() {
    std::string kinds;
    for (const int number : panel()) kinds += static_cast<char>('A' + tile(number).kind() - 1);
    return kinds;
}

void TilePlayer::deal(std::string_view topKinds) {
    std::string kinds(topKinds);
    // For "AB", A is topped up first to give "ABAA", then B to give "ABAABB". A letter that comes
    // again already has its three and adds nothing. resize() then fills up with Y, or cuts the
    // string if the board is smaller.
    for (const char kind : topKinds) {
        while (std::ranges::count(kinds, kind) % Panel::matchSize != 0) kinds += kind;
    }
    const std::vector<Tile*> all = tiles();
    kinds.resize(all.size(), 'Y');
    // Runs from the highest number down, so the first letter goes to the topmost tile.
    for (auto tile = all.rbegin(); const char kind : kinds) (*tile++)->setKind(kind - 'A' + 1);
}

void TilePlayer::takeFromTop(int count, float pause) {
    for (int taken = 0; taken < count; ++taken) {
        // The free tiles are read again each time, since taking one can free others. At least one
        // must be free.
        tap(tile(freeTiles().back()));
        wait(pause);
    }
}

void TilePlayer::clearBoard() {
    const std::vector<Tile*> all = tiles();
    while (std::ranges::any_of(all, &Tile::isOnBoard)) {
        waitForInput();
        std::map<int, std::vector<Tile*>> freeByKind;
        for (Tile* tile : all) {
            if (tile->isFree()) freeByKind[tile->kind()].push_back(tile);
        }
        const auto group = std::ranges::find_if(freeByKind, [](const auto& kind) { return kind.second.size() >= 3; });
        if (group == freeByKind.end()) {
            const auto before = std::ranges::count_if(all, &Tile::isOnBoard);
            tap(hintButton);
            // A failed assertion returns from the function, so a hint that takes nothing cannot
            // keep the loop running for ever.
            ASSERT_LT(std::ranges::count_if(all, &Tile::isOnBoard), before) << "the hint took nothing";
            continue;
        }
        // Of five free alike, three are taken and the others are grouped again in the next round.
        for (Tile* tile : std::span(group->second).first(3)) {
            tap(*tile);
            ASSERT_FALSE(tile->isOnBoard()) << "free tile " << tile->number() << " could not be taken";
            step(3);
        }
        wait(0.1f);
    }
}

void TilePlayer::expectEveryTileAccountedFor() {
    const std::vector<int> inPanel = panel();
    std::map<int, int> unmatched;
    for (const Tile* tile : tiles()) {
        SCOPED_TRACE("tile " + std::to_string(tile->number()));
        if (tile->isOnBoard()) {
            EXPECT_TRUE(tile->isVisible() && isAt(*tile, levelShown().layout.homes()[tile->number() - 1]));
            EXPECT_EQ(tile->z(), tile->number());
            EXPECT_EQ(tile->scale(), plainScale);
        } else if (tile->isVisible()) {
            EXPECT_THAT(inPanel, testing::Contains(tile->number()));
        }
        // Tiles on the board and in the panel count together, while those gone add 0. Two on the
        // board and one in the panel make a complete three.
        unmatched[tile->kind()] += tile->isVisible();
    }
    for (const auto& [kind, count] : unmatched) EXPECT_EQ(count % Panel::matchSize, 0) << "kind " << kind;
}

}  // namespace game
