// A player of the hidden-object mode, who reads the names and taps the things that they name.
#pragma once

#include "app/Keys.h"
#include "engine/resources/Dictionary.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressTimer.h"
#include "hidden_object/LevelSheet.h"
#include "support/Player.h"

namespace game {

class Seeker : public Player {
protected:
    static int saved(std::string_view key, int level = 0) { return engine::store().getInt(numbered(key, level)); }
    static int coins() { return saved(keys::coins); }
    static const LevelSheet& sheet() { return levelSheet(shared.HOSelectedLevel); }

    // Cuts to a level and waits until it can be played.
    void enter(int level) {
        open(numbered("HO_PlayArea_%d", level));
        waitUntil([] { return !sees("blackBg.png"); }, "the banner to leave");
    }

    static engine::Sprite& object(int number) { return sprite(numbered(sheet().objectPictures, number)); }
    static const std::string& textOn(const engine::Node& node) {
        return dynamic_cast<const engine::Label&>(*node.children().back()).text();
    }
    static std::vector<float> percentages(std::string_view bar) {
        std::vector<float> values;
        for (engine::Sprite* timer : sprites(bar))
            values.push_back(dynamic_cast<engine::ProgressTimer&>(*timer).percentage());
        return values;
    }

    // The objects whose names can be read now, from left to right.
    static std::vector<int> named() {
        const engine::Dictionary names =
            engine::Dictionary::read(engine::resources(), sheet().names).dictionary("NameList");
        std::vector<int> numbers;
        for (const engine::Sprite* slot : sprites("HO_Que_Btn.png")) {
            for (int number = 1; sees(*slot) && number <= sheet().objectCount(); ++number) {
                if (names.text(numbered("Item_%d", number)) == textOn(*slot)) numbers.push_back(number);
            }
        }
        return numbers;
    }

    void find(int number) {
        tap(object(number));
        wait(0.25f);
    }

    // Returns, a quarter of a second after the last find, how many there were.
    int findAll() {
        int finds = 0;
        for (; finds < sheet().objectCount() && !named().empty(); ++finds) find(named().back());
        return finds;
    }

    void doubleTap(std::string_view picture) {
        tap(picture);
        step(5);
        tap(picture);
    }
};

}  // namespace game
