// The music and the jingles. All are in C major, so that a jingle suits the music under it.
import {hum, sound, tune} from './_layers.mjs';

const musicLength = 40 * 4 * 60 / 108;  // Bars, beats in a bar and the tempo of marblewick.abc.

export default [
  sound('Cleaning_BG_Music.mp3', {level: -10, loop: musicLength, stereo: true}, tune('marblewick.abc')),
  sound('success (4).mp3', {level: -19}, tune('well-done.abc')),
  sound('HO_FoundSound.mp3', {level: -21.5}, tune('found.abc')),
  sound('Hint_Get.mp3', {level: -19}, tune('gift.abc')),
  sound('Level Complete.mp3', {level: -17}, tune('board-cleared.abc')),
  sound('LevelComplte_Sound.mp3', {level: -16}, tune('fanfare.abc')),
  sound('LevelFailed_Sound.mp3', {level: -18}, tune('try-again.abc')),
  // Someone in the crowd whistles.
  sound('cheer.mp3', {level: -19}, tune('applause.abc'),
        hum('sine', '1100:1900', 0.2, {at: 0.35, gain: 0.14}), hum('sine', '1950:1250', 0.4, {at: 0.58, gain: 0.14})),
];
