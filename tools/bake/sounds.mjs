// Mixes layers of sox recipes and ABC tunes into a levelled MP3 at 44.1 kHz.
//
// A sound is {level, loop, stereo, layers}. `level` is the loudness of its loudest moment, in dB
// below full scale. `loop` is its exact length in seconds: whatever rings on past that is laid
// over the beginning, so the end runs into the start. The encoder notes its padding in the file's
// header, and the player's decoder leaves that out.
//
// A layer is {sox} (a chain of effects that starts from nothing) or {abc} (a tune), with `at`, its
// start or starts in seconds, and `gain`, the height of its peak beside the other layers'.
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {run} from './run.mjs';

const rate = 44100;
const soundFont = '/usr/share/sounds/sf2/TimGM6mb.sf2';
// The build names the synthesiser that it made for the tunes; by hand, the one in build/ plays them.
const synthesiser =
    process.env.MARBLEWICK_TUNE ?? fileURLToPath(new URL('../../build/marblewick-tune', import.meta.url));
const moment = 0.1;    // Seconds over which the ear judges loudness.
const ceiling = 0.89;  // The decoder overshoots a little.
const inaudible = 0.005;
// A sound is made again when the way of making it changes, the synthesiser's included.
const method =
    ['sounds.mjs', 'tune.cpp'].map(file => fs.readFileSync(new URL(file, import.meta.url), 'utf8')).join('');

const raw = channels => ['-t', 'f32', '-r', `${rate}`, '-c', `${channels}`];
const samplesOf = bytes => new Float32Array(Uint8Array.from(bytes).buffer);
const peakOf = samples => samples.reduce((peak, value) => Math.max(peak, Math.abs(value)), 0);

function synthesise(effects, channels) {
  return run('sox', ['-R', '-r', `${rate}`, '-n', ...raw(channels), '-', ...effects.trim().split(/\s+/)]);
}

async function perform(abc, channels, scratch) {
  const [score, midi, take] = ['abc', 'mid', 'raw'].map(type => path.join(scratch, `tune.${type}`));
  fs.writeFileSync(score, abc);
  const remarks = (await run('abc2midi', [score, '-o', midi])).toString();
  if (/Error|Warning/.test(remarks)) throw new Error(remarks);
  if (!fs.existsSync(synthesiser)) throw new Error(`${synthesiser} is missing: build the target marblewick-tune`);
  await run(synthesiser, [soundFont, midi, `${rate}`, '0.3', take]);
  return run('sox', ['-R', ...raw(2), take, ...raw(channels), '-', 'highpass', '35']);
}

async function mix({layers, loop}, channels, scratch) {
  const offset = seconds => Math.round(seconds * rate) * channels;
  const entries = [];
  for (const {sox, abc, at = 0, gain = 1} of layers) {
    const samples = samplesOf(await (abc ? perform(abc, channels, scratch) : synthesise(sox, channels)));
    const scale = gain / peakOf(samples);
    if (!Number.isFinite(scale)) throw new Error('a layer is silent');
    for (const start of [at].flat()) entries.push({samples, scale, start: offset(start)});
  }
  const whole = new Float32Array(
      loop ? offset(loop) : Math.max(...entries.map(({samples, start}) => start + samples.length)));
  for (const {samples, scale, start} of entries) {
    samples.forEach((value, i) => whole[(start + i) % whole.length] += value * scale);
  }
  return whole;
}

function withoutSilentTail(samples, channels) {
  const floor = peakOf(samples) * inaudible;
  const last = samples.findLastIndex(value => Math.abs(value) > floor);
  return samples.subarray(0, last - last % channels + channels);
}

function levelled(samples, level, channels) {
  const span = moment * rate * channels;
  let [energy, most] = [0, 0];
  samples.forEach((value, i) => {
    energy += value ** 2 - (i < span ? 0 : samples[i - span] ** 2);
    most = Math.max(most, energy);
  });
  const scale = Math.min(10 ** (level / 20) / Math.sqrt(most / span), ceiling / peakOf(samples));
  return Int16Array.from(samples, value => Math.round(value * scale * 32767));
}

export function soundAsset(name, sound) {
  const channels = sound.stereo ? 2 : 1;

  async function make(file, scratch) {
    const whole = await mix(sound, channels, scratch);
    const pcm = levelled(sound.loop ? whole : withoutSilentTail(whole, channels), sound.level, channels);
    await run('lame', ['--quiet', '-r', '-s', '44.1', '--resample', '44.1', '-m', sound.stereo ? 'j' : 'm',
                       '-b', '128', '-', file], Buffer.from(pcm.buffer));
  }
  return {name, recipe: method + JSON.stringify(sound), effort: (sound.loop ?? 1) * rate * 8, make};
}
