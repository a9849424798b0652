// Taps, knocks and the noises of the tools.
import {chance, series} from '../look/_kit.mjs';
import {bell, every, hum, knock, ping, sound, swish} from './_layers.mjs';

const roll = chance(7);

// Rising blips at uneven moments: air coming up through something wet.
const bubbles = (count, span, [low, high], gain) => series(count, i => {
  const pitch = roll(low, high);
  return ping(`${pitch}:${pitch * 2.4}`, 0.13, {at: (i - roll(0.2, 1)) * span / count, gain: gain * roll(0.5, 1)});
});

const sparks = (count, span) => series(count, () =>
    knock([roll(900, 2200), 6000], 0.04, {at: roll(0, span), gain: roll(0.3, 1)}));

const touches = [
  sound('tap button.mp3', {level: -21},
        ping('560:1050', 0.14), ping(1600, 0.05, {gain: 0.25})),
  sound('tap (4).mp3', {level: -22},
        ping('620:1500', 0.13), ping(310, 0.08, {gain: 0.35})),
  // One wooden tile set down on another.
  sound('Tap (2).mp3', {level: -22},
        ping(784, 0.14), ping(1860, 0.06, {gain: 0.4}), knock([900, 3500], 0.03, {gain: 0.4})),
  // Three tiles pop, each higher than the last.
  sound('Tile_Cut.mp3', {level: -21},
        ping('523:900', 0.16), ping('659:1130', 0.16, {at: 0.06}), ping('784:1350', 0.16, {at: 0.12}),
        bell(1568, 0.7, {at: 0.17, gain: 0.5})),
  sound('Popup_Open.mp3', {level: -17.5},
        hum('sine', '280:760', 0.12), bell(1047, 0.5, {at: 0.1, gain: 0.6})),
  // A thing dropped in the wrong place bounces home.
  sound('loading_3 (2).mp3', {level: -21},
        hum('triangle', '900:470', 0.3, {effects: 'tremolo 22 55 lowpass 2200'})),
  // A kindly "uh-oh". The upper layer's overtones carry the same two notes on a small speaker.
  sound('HO_WrongSound.mp3', {level: -20},
        hum('square', '311:300', 0.13, {effects: 'lowpass 900', gain: 0.45}),
        hum('square', '247:220', 0.26, {effects: 'lowpass 750', at: 0.16, gain: 0.45}),
        hum('square', '311:300', 0.13, {effects: 'highpass 550 highpass 550 lowpass 2600'}),
        hum('square', '247:220', 0.26, {effects: 'highpass 550 highpass 550 lowpass 2200', at: 0.16})),
];

const things = [
  // A rustle, a hollow thud and the lid's rattle. The knock of the can's thin wall and its ring
  // above the thud are what a small speaker keeps.
  sound('Dustbin_Put_Sound.mp3', {level: -17},
        swish([1200, 5000], 0.14, {gain: 0.3, effects: 'tremolo 55 80'}),
        ping('230:110', 0.35, {at: 0.11, gain: 0.6}), knock([200, 1400], 0.25, {at: 0.11, gain: 0.45}),
        knock([600, 2600], 0.12, {at: 0.11, gain: 0.8}), ping('690:610', 0.24, {at: 0.11, gain: 0.5}),
        bell(830, 0.3, {at: 0.12, gain: 0.35}), bell(932, 0.2, {at: 0.25, gain: 0.25})),
  sound('Tool Entry & Exit 2.mp3', {level: -23},
        swish([250, 900], 0.3, {gain: 0.7}), swish([600, 2000], 0.3, {at: 0.1}),
        swish([1400, 4200], 0.3, {at: 0.2, gain: 0.6}), hum('sine', '260:780', 0.42, {at: 0.04, gain: 0.15})),
  sound('hammer (6).mp3', {level: -19},
        ping('260:150', 0.2, {gain: 0.55}), knock([400, 3500], 0.09, {gain: 0.9}), bell(1480, 0.24, {gain: 0.4})),
  sound('WeldindSound.mp3', {level: -27.5},
        hum('sawtooth', 100, 2, {effects: 'highpass 180 lowpass 2200 tremolo 13 45', gain: 0.3}),
        swish([1500, 5500], 2, {rise: 0.04, fall: 0.4, effects: 'tremolo 37 70 tremolo 9 40', gain: 0.6}),
        sparks(34, 1.8)),
];

// These are played again and again while the player rubs, so each fills the gap until the next.
const rubbing = [
  // Cloth rubbed there and back, its weave rough under the hand, and squeaking on each stroke.
  sound('towel 2.mp3', {level: -24},
        swish([300, 1600], 0.25, {effects: 'tremolo 38 60'}),
        swish([380, 1800], 0.25, {at: 0.24, gain: 0.85, effects: 'tremolo 33 60'}),
        hum('triangle', '1650:2150', 0.09, {at: 0.07, gain: 0.8, effects: 'tremolo 42 35 lowpass 3500'}),
        hum('triangle', '2050:1700', 0.08, {at: 0.31, gain: 0.65, effects: 'tremolo 47 35 lowpass 3500'})),
  sound('living_room_floor_rag.mp3', {level: -24},
        swish([250, 1500], 0.48, {rise: 0.14}),
        swish([1600, 4500], 0.36, {at: 0.06, gain: 0.45, effects: 'tremolo 31 85 tremolo 47 60'})),
  sound('living_room_brush_sweep.mp3', {level: -25},
        swish([1100, 4800], 0.42, {rise: 0.26, effects: 'tremolo 85 35'}), swish([300, 900], 0.3, {at: 0.12, gain: 0.4})),
  sound('dust_brush (2).mp3', {level: -26.5},
        swish([1300, 4600], 0.13, {rise: 0.04, at: [0, 0.25], effects: 'tremolo 110 45'}),
        swish([900, 3400], 0.12, {rise: 0.04, at: [0.125, 0.375], gain: 0.75, effects: 'tremolo 95 45'})),
  // A small motor slurps up a puddle.
  sound('WaterClean.mp3', {level: -23},
        hum('sawtooth', '170:215', 1.34, {effects: 'lowpass 1100', gain: 0.25}),
        swish([400, 2600], 1.34, {rise: 0.1, fall: 0.2, effects: 'tremolo 14 40', gain: 0.7}),
        bubbles(15, 1.2, [320, 760], 0.9)),
];

// These repeat for as long as a tool is held.
const loops = [
  sound('Mouth Spray.mp3', {level: -29.5, loop: 1.2},
        swish([1600, 4800], 1.4, {rise: 0.2, fall: 0.2, at: 0.5, effects: 'lowpass 5000'})),
  // A soft brush swept slowly to and fro through the air, with no scratch in it.
  sound('Web_Clean.mp3', {level: -27, loop: 0.8},
        swish([900, 5500], 0.46, {rise: 0.28, at: 0.01, effects: 'phaser 0.6 0.66 3 0.6 2 -t lowpass 4500'}),
        swish([800, 5000], 0.46, {rise: 0.28, at: 0.41, gain: 0.8, effects: 'phaser 0.6 0.66 3 0.6 2 -t lowpass 4200'})),
  // The blades slide shut, meet and open, in time with the picture.
  sound('Scissor cut (2).mp3', {level: -26, loop: 0.4},
        swish([2200, 6000], 0.11, {rise: 0.09, at: 0.01, gain: 0.5}),
        knock([1000, 5000], 0.06, {at: 0.11}), ping(2350, 0.1, {at: 0.11, gain: 0.35}),
        swish([1600, 4200], 0.08, {at: 0.25, gain: 0.2})),
  // Two stitches: a sewing machine when looped, a needle when played on the beat.
  sound('niddle.mp3', {level: -25, loop: 0.3},
        knock([1200, 4200], 0.05, {at: every(0.15, 2, 0.01)}), ping(1150, 0.06, {at: every(0.15, 2, 0.01), gain: 0.4}),
        ping('340:240', 0.07, {at: every(0.15, 2, 0.075), gain: 0.6}),
        swish([700, 2000], 0.09, {at: every(0.15, 2, 0.04), gain: 0.2})),
  sound('glue (13).mp3', {level: -22, loop: 0.9},
        swish([650, 2800], 0.7, {at: 0.02, effects: 'tremolo 27 90', gain: 0.7}),
        hum('triangle', '300:520', 0.55, {at: 0.05, effects: 'tremolo 27 90', gain: 0.3}),
        bubbles(5, 0.75, [520, 1100], 1)),
  // One stroke of a pump: the push, the valve, the breath back in.
  sound('air fill in tyre.mp3', {level: -24, loop: 0.6},
        swish([900, 4200], 0.32, {rise: 0.08, at: 0.01}), hum('sine', '480:700', 0.26, {at: 0.03, gain: 0.12}),
        ping('200:140', 0.12, {at: 0.3, gain: 0.5}), swish([350, 1300], 0.2, {at: 0.38, gain: 0.4})),
];

export default [touches, things, rubbing, loops];
