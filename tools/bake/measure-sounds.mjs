// Measures baked sounds, for those who cannot listen to them.
//
//   node tools/bake/measure-sounds.mjs FOLDER [--against NAME] [--compare A B]... [NAME...]
//
// For each sound (all of FOLDER's MP3s if none is named): its length, its peak and RMS in dB below
// full scale, its loudest moment as the bake levels it, the same moment through a small speaker
// that loses what lies under 500 Hz, both beside the sound named by --against, and its energy
// share below 250 Hz, between 500 Hz and 3 kHz and above 6 kHz. A looped sound is also given the
// step at its seam beside its own steps. --compare prints how far apart two sounds' third-octave
// spectra lie, on average, once both are brought to the same loudness.
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

const rate = 44100;
const moment = 0.1;  // The bake's loudness window, in seconds.
const dB = ratio => 10 * Math.log10(ratio);

// The encoder's own decoder, as it leaves out the padding that the encoder noted, as the game's does.
function decode(file, effects = []) {
  const script = 'lame --decode --quiet "$0" - | sox -V1 -t wav - -t f32 -c 1 -r 44100 - "$@"';
  const bytes = execFileSync('sh', ['-c', script, file, ...effects], {maxBuffer: 1 << 28});
  return new Float32Array(bytes.buffer, bytes.byteOffset, bytes.length / 4);
}

const smallSpeaker = file => decode(file, ['highpass', '500', 'highpass', '500']);
// Roughly how the ear weighs pitches when it judges loudness: less of the deep, more of the high.
const weighted = file => decode(file, ['highpass', '38', 'treble', '4', '1681', '0.71q']);

function loudestMoment(samples) {
  const span = Math.round(moment * rate);
  let [energy, most] = [0, 0];
  samples.forEach((value, i) => {
    energy += value ** 2 - (i < span ? 0 : samples[i - span] ** 2);
    most = Math.max(most, energy);
  });
  return dB(most / span);
}

const meanSquare = values => values.reduce((sum, value) => sum + value ** 2, 0) / values.length;

// Energy at each frequency step, from one transform of the whole sound.
function spectrum(samples) {
  let size = 1;
  while (size < samples.length) size *= 2;
  const [re, im] = [new Float64Array(size), new Float64Array(size)];
  re.set(samples);
  for (let i = 1, j = 0; i < size; ++i) {
    let bit = size >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) [re[i], re[j]] = [re[j], re[i]];
  }
  for (let length = 2; length <= size; length *= 2) {
    const angle = -2 * Math.PI / length;
    for (let start = 0; start < size; start += length) {
      for (let k = 0; k < length / 2; ++k) {
        const [c, s] = [Math.cos(angle * k), Math.sin(angle * k)];
        const [a, b] = [start + k, start + k + length / 2];
        const [x, y] = [re[b] * c - im[b] * s, re[b] * s + im[b] * c];
        [re[b], im[b]] = [re[a] - x, im[a] - y];
        [re[a], im[a]] = [re[a] + x, im[a] + y];
      }
    }
  }
  const power = new Float64Array(size / 2);
  power.forEach((_, i) => power[i] = re[i] ** 2 + im[i] ** 2);
  return {power, step: rate / size};
}

function energyIn({power, step}, low, high) {
  let sum = 0;
  for (let i = Math.ceil(low / step); i < Math.min(power.length, high / step); ++i) sum += power[i];
  return sum;
}

// Third-octave bands from 50 Hz to 16 kHz, in dB beside the sound's whole energy there.
function thirdOctaves(samples) {
  const found = spectrum(samples);
  const bands = Array.from({length: 26}, (_, n) => 1000 * 2 ** ((n - 13) / 3))
                    .map(centre => energyIn(found, centre * 2 ** (-1 / 6), centre * 2 ** (1 / 6)));
  const whole = bands.reduce((a, b) => a + b);
  return bands.map(energy => Math.max(dB(energy / whole), -60));
}

// The step from the last sample to the first, beside the sound's own steps from one sample to the next.
function seam(samples) {
  if (samples[0] === samples.at(-1)) return 'none';
  const steps = samples.subarray(1).map((value, i) => value - samples[i]);
  return dB((samples[0] - samples.at(-1)) ** 2 / meanSquare(steps)).toFixed(1);
}

function measure(file, against, looped) {
  const samples = decode(file);
  const found = spectrum(samples);
  const whole = energyIn(found, 0, rate);
  const share = (low, high) => `${Math.round(100 * energyIn(found, low, high) / whole)}%`;
  const [level, speaker] = [loudestMoment(samples), loudestMoment(smallSpeaker(file))];
  const loudness = dB(meanSquare(weighted(file)));
  const beside = (value, base) => (against ? value - base : value).toFixed(1);
  return {
    sound: path.basename(file),
    seconds: (samples.length / rate).toFixed(3),
    peak: dB(samples.reduce((most, value) => Math.max(most, Math.abs(value)), 0) ** 2).toFixed(1),
    rms: dB(meanSquare(samples)).toFixed(1),
    moment: beside(level, against?.raw.level),
    speaker: beside(speaker, against?.raw.speaker),
    loudness: beside(loudness, against?.raw.loudness),
    'lost on speaker': (level - speaker).toFixed(1),
    '<250': share(0, 250),
    '500-3k': share(500, 3000),
    '>6k': share(6000, rate),
    seam: looped ? seam(samples) : '',
    raw: {level, speaker, loudness},
  };
}

function parse(words) {
  const options = {folder: words[0], names: [], pairs: []};
  for (let i = 1; i < words.length; ++i) {
    if (words[i] === '--against') options.against = words[++i];
    else if (words[i] === '--compare') options.pairs.push([words[++i], words[++i]]);
    else options.names.push(words[i]);
  }
  return options;
}

const {folder, names, pairs, against, loops = new Set()} = parse(process.argv.slice(2));
if (!folder) throw new Error('usage: measure-sounds.mjs FOLDER [--against NAME] [--compare A B]... [NAME...]');
for (const table of ['effects', 'tunes']) {
  const {default: rows} = await import(new URL(`../../resources/sounds/${table}.mjs`, import.meta.url));
  for (const {name, loop} of rows.flat(Infinity)) if (loop) loops.add(name);
}

const file = name => path.join(folder, name);
const base = against && measure(file(against), undefined, false);
const chosen = names.length ? names : fs.readdirSync(folder).filter(name => name.endsWith('.mp3')).sort();
if (chosen.length) {
  const rows = chosen.map(name => measure(file(name), base, loops.has(name)));
  const columns = Object.keys(rows[0]).filter(key => key !== 'raw');
  const width = key => Math.max(key.length, ...rows.map(row => row[key].length));
  const line = cells => cells.map((cell, i) => i ? cell.padStart(width(columns[i])) : cell.padEnd(width(columns[0])));
  console.log(line(columns).join('  '));
  for (const row of rows) console.log(line(columns.map(key => row[key])).join('  '));
  if (base) console.log(`moment, speaker and loudness are in dB beside ${against}`);
}
for (const [a, b] of pairs) {
  const [one, other] = [a, b].map(name => thirdOctaves(decode(file(name))));
  const apart = one.reduce((sum, value, i) => sum + Math.abs(value - other[i]), 0) / one.length;
  console.log(`${a} and ${b}: third-octave spectra ${apart.toFixed(1)} dB apart on average`);
}
