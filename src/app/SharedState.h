// What the screens tell each other. It lasts for one run of the game; see Keys.h for what is saved.
#pragma once

namespace game {

struct SharedState {
    float Scale_XY = 1;     // The extra horizontal scale of interface sprites.
    int SelectedLevel = 0;  // Where the loading screen goes next.
    bool isMusic = true;
    bool isVocal = true;

    int HOTotalCoin = 0;
    int HOSelectedLevel = 1;
    int PreProgress = 0;  // A hidden-object level's progress before the stage just finished.
    int HOAdsCNT = 0;     // How often a result scene has been left; every other time is by the loading screen.

    int SelectedPlayArea = 1;  // The tile level.
    int TotalHint = 0;
    int TotalShuffle = 0;
    int TotalUndo = 0;
    int WatchAdsSelected = 0;  // The booster that a video is offered for.
};

inline SharedState shared;

}  // namespace game
