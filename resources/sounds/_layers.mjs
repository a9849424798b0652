// What sounds are put together from. Times are in seconds and pitches in hertz; a pitch written
// "300:600" slides. tools/bake/sounds.mjs explains the settings of a sound and of a layer.
import fs from 'node:fs';

export const sound = (name, settings, ...layers) => ({name, ...settings, layers: layers.flat()});

export const tune = (file, options) => ({abc: fs.readFileSync(new URL(file, import.meta.url), 'utf8'), ...options});

// Three straight fades on top of each other fall steeply at first and then linger.
const struck = length => `fade t 0.002${` fade t 0 ${length} ${length - 0.003}`.repeat(3)}`;

// A pure tone that is struck and dies away.
export const ping = (pitch, length, options) => ({sox: `synth ${length} sine ${pitch} vol 0.5 ${struck(length)}`, ...options});

// A ping with the overtone of a small metal bar.
export const bell = (pitch, length, {at = 0, gain = 1} = {}) =>
    [ping(pitch, length, {at, gain}), ping(pitch * 2.76, length / 3, {at, gain: gain / 5})];

// A tone that swells and fades, through further `effects`.
export const hum = (wave, pitch, length, {effects = '', ...options} = {}) =>
    ({sox: `synth ${length} ${wave} ${pitch} vol 0.3 ${effects} fade q 0.02 ${length} ${length / 3}`, ...options});

const noise = ([low, high], length) =>
    `synth ${length} pinknoise vol 0.5 highpass ${low} highpass ${low} lowpass ${high} lowpass ${high}`;

// The noise of an impact, within a band of pitches.
export const knock = (band, length, options) => ({sox: `${noise(band, length)} ${struck(length)}`, ...options});

// Noise that rises for `rise` and falls for `fall`. Where one fall overlaps the next rise, the
// loudness holds steady.
export const swish = (band, length, {rise = length / 2, fall = length - rise, effects = '', ...options} = {}) =>
    ({sox: `${noise(band, length)} ${effects} fade q ${rise} ${length} ${fall - 0.001}`, ...options});

// `count` starts, `step` apart.
export const every = (step, count, first = 0) => Array.from({length: count}, (_, i) => first + i * step);
