// Every sound of the game. The effects are all loaded at start-up.
#pragma once

#include <array>
#include <string_view>

#include "engine/Engine.h"

namespace game {

namespace sounds {

// Not in the list of effects below, so whatever loads that list does not load the music.
inline constexpr std::string_view music = "Cleaning_BG_Music.mp3";
inline constexpr float musicVolume = 0.2f;

// Stands for silence. Carried::silent() puts it in place of a thing's own sound, and
// Movable::takeUp() plays nothing when the name is empty.
inline constexpr std::string_view none = {};
inline constexpr std::string_view button = "tap button.mp3";
inline constexpr std::string_view tap = "tap (4).mp3";
inline constexpr std::string_view success = "success (4).mp3";
inline constexpr std::string_view cheer = "cheer.mp3";
inline constexpr std::string_view popupOpen = "Popup_Open.mp3";

inline constexpr std::string_view slide = "Tool Entry & Exit 2.mp3";
inline constexpr std::string_view intoBin = "Dustbin_Put_Sound.mp3";
// Played by hopHome(), so it is heard for trash that misses the bin as well as for other things
// dropped in the wrong place.
inline constexpr std::string_view miss = "loading_3 (2).mp3";
inline constexpr std::string_view towel = "towel 2.mp3";
inline constexpr std::string_view sweep = "living_room_brush_sweep.mp3";
inline constexpr std::string_view rag = "living_room_floor_rag.mp3";
inline constexpr std::string_view vacuum = "WaterClean.mp3";
inline constexpr std::string_view cobweb = "Web_Clean.mp3";
inline constexpr std::string_view brush = "dust_brush (2).mp3";
inline constexpr std::string_view spray = "Mouth Spray.mp3";
inline constexpr std::string_view scissors = "Scissor cut (2).mp3";
inline constexpr std::string_view needle = "niddle.mp3";
inline constexpr std::string_view weld = "WeldindSound.mp3";
inline constexpr std::string_view glue = "glue (13).mp3";
inline constexpr std::string_view hammer = "hammer (6).mp3";
inline constexpr std::string_view pump = "air fill in tyre.mp3";

inline constexpr std::string_view found = "HO_FoundSound.mp3";
inline constexpr std::string_view wrong = "HO_WrongSound.mp3";

// Not the same file as `tap` above: the number differs, and so does the capital, which counts
// where file names are case-sensitive.
inline constexpr std::string_view tileTap = "Tap (2).mp3";
inline constexpr std::string_view tileMatch = "Tile_Cut.mp3";
inline constexpr std::string_view boosterGained = "Hint_Get.mp3";
inline constexpr std::string_view boardCleared = "Level Complete.mp3";
inline constexpr std::string_view levelWon = "LevelComplte_Sound.mp3";
inline constexpr std::string_view levelLost = "LevelFailed_Sound.mp3";

// The type and length follow from the entries, but nothing ties the list to the constants above: a
// new effect has to be added here by hand as well. `none` stays out, since it names no file.
inline constexpr std::array effects{
    button, tap,    success, cheer,   popupOpen, slide,         intoBin,      miss,     towel,    sweep,
    rag,    vacuum, cobweb,  brush,   spray,     scissors,      needle,       weld,     glue,     hammer,
    pump,   found,  wrong,   tileTap, tileMatch, boosterGained, boardCleared, levelWon, levelLost};

}  // namespace sounds

inline void playSound(std::string_view name) { engine::audio().playEffect(name, engine::Audio::Playback::Once); }
// Sounds on until it is stopped. The helpers here keep no handle to a single loop, so stopSounds()
// is their one way to end it.
inline void loopSound(std::string_view name) { engine::audio().playEffect(name, engine::Audio::Playback::Looped); }
// Ends the one-shot effects that are still sounding too, not just a loop.
inline void stopSounds() { engine::audio().stopAllEffects(); }

}  // namespace game
