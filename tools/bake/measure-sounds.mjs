// Measures baked sounds, for those who cannot listen to them.
//
//   node tools/bake/measure-sounds.mjs FOLDER [--against NAME] [--compare A B]... [NAME...]
//   node tools/bake/measure-sounds.mjs FOLDER --levels
//
// For each sound (all of FOLDER's MP3s if none is named): its length, its peak and RMS in dB below
// full scale, its loudest moment as the bake levels it, the same moment through a small speaker
// that loses what lies under 500 Hz, both beside the sound named by --against, and its energy
// share below 250 Hz, between 500 Hz and 3 kHz and above 6 kHz. A looped sound is also given the
// step at its seam beside its own steps. --compare prints how far apart two sounds' third-octave
// spectra lie, on average, once both are brought to the same loudness.
//
// --levels weighs the effects against each other as a phone plays them: its speaker keeps about
// 500 Hz to 8 kHz. Each sound's loudness is taken after that band, over its loudest 400 ms, or over
// a whole turn where it loops; the music counts at the volume that it plays at. Each effect is
// given beside the middle (median) of its kind, with what the band takes from it and how far it
// stands over the music, and marked with a ! where it strays more than 3 dB from its kind or,
// being short, loses more than 4 dB through the band.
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
const earWeighting = ['highpass', '38', 'treble', '4', '1681', '0.71q'];
const weighted = file => decode(file, earWeighting);
const phoneBand = ['highpass', '500', 'highpass', '500', 'lowpass', '8000', 'lowpass', '8000'];

// The mean square of the loudest stretch of so many seconds, in dB.
function loudest(samples, seconds) {
  const span = Math.min(Math.round(seconds * rate), samples.length);
  let [energy, most] = [0, 0];
  samples.forEach((value, i) => {
    energy += value ** 2 - (i < span ? 0 : samples[i - span] ** 2);
    most = Math.max(most, energy);
  });
  return dB(most / span);
}

const loudestMoment = samples => loudest(samples, moment);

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

// Kinds of effect that a player hears beside each other, and so should hear at about one loudness.
const kinds = {
  'taps and finds': ['tap button.mp3', 'tap (4).mp3', 'Tap (2).mp3', 'Tile_Cut.mp3', 'Popup_Open.mp3',
                     'loading_3 (2).mp3', 'HO_WrongSound.mp3', 'HO_FoundSound.mp3', 'Dustbin_Put_Sound.mp3',
                     'Tool Entry & Exit 2.mp3', 'hammer (6).mp3'],
  'rubbing and held loops': ['towel 2.mp3', 'living_room_floor_rag.mp3', 'living_room_brush_sweep.mp3',
                             'dust_brush (2).mp3', 'WaterClean.mp3', 'WeldindSound.mp3', 'Mouth Spray.mp3',
                             'Web_Clean.mp3', 'Scissor cut (2).mp3', 'niddle.mp3', 'glue (13).mp3',
                             'air fill in tyre.mp3'],
  'rewards and jingles': ['success (4).mp3', 'Hint_Get.mp3', 'Level Complete.mp3', 'LevelComplte_Sound.mp3',
                          'LevelFailed_Sound.mp3', 'cheer.mp3'],
};
const music = {name: 'Cleaning_BG_Music.mp3', volume: 0.2};
const listen = 0.4;  // Seconds over which a short cue's loudness is judged.

// Loudness in dB below full scale, with and without what a phone's speaker leaves out.
function asHeard(file, looped, volume = 1) {
  const judge = samples => (looped ? dB(meanSquare(samples)) : loudest(samples, listen)) + 2 * dB(volume);
  const whole = judge(decode(file, earWeighting));
  const phone = judge(decode(file, [...phoneBand, ...earWeighting]));
  return {phone, lost: whole - phone};
}

const median = values => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length / 2;
  return Number.isInteger(middle) ? (sorted[middle - 1] + sorted[middle]) / 2 : sorted[Math.floor(middle)];
};

const tenths = value => (Math.abs(value) < 0.05 ? 0 : value).toFixed(1);

function levels(folder, loops) {
  const background = asHeard(path.join(folder, music.name), true, music.volume).phone;
  const rows = [];
  for (const [kind, names] of Object.entries(kinds)) {
    const heard = names.map(name => ({name, looped: loops.has(name), ...asHeard(path.join(folder, name), loops.has(name))}));
    const middle = median(heard.map(({phone}) => phone));
    rows.push([`${kind}, middle ${tenths(middle)}`]);
    for (const {name, looped, phone, lost} of heard) {
      const astray = Math.abs(phone - middle) > 3 || (!looped && lost > 4);
      rows.push([`  ${name}`, looped ? 'loop' : 'cue', tenths(phone), tenths(phone - middle), tenths(lost),
                 tenths(phone - background), astray ? '!' : '']);
    }
  }
  const heading = ['sound', 'as', 'phone', 'beside kind', 'lost in band', 'over music', ''];
  const widths = heading.map((cell, i) => Math.max(cell.length, ...rows.map(row => (row[i] ?? '').length)));
  const line = cells => cells.map((cell, i) => i ? cell.padStart(widths[i]) : cell.padEnd(widths[0])).join('  ');
  console.log(line(heading).trimEnd());
  for (const row of rows) console.log(row.length > 1 ? line(row).trimEnd() : row[0]);
  console.log(`phone: dB below full scale through 500 Hz to 8 kHz, weighted as the ear weighs pitches; ` +
              `the music at volume ${music.volume}: ${tenths(background)}`);
}

function parse(words) {
  const options = {folder: words[0], names: [], pairs: []};
  for (let i = 1; i < words.length; ++i) {
    if (words[i] === '--levels') options.levels = true;
    else if (words[i] === '--against') options.against = words[++i];
    else if (words[i] === '--compare') options.pairs.push([words[++i], words[++i]]);
    else options.names.push(words[i]);
  }
  return options;
}

const {folder, names, pairs, against, levels: levelled, loops = new Set()} = parse(process.argv.slice(2));
if (!folder) throw new Error('usage: measure-sounds.mjs FOLDER [--against NAME] [--compare A B]... [NAME...] | --levels');
for (const table of ['effects', 'tunes']) {
  const {default: rows} = await import(new URL(`../../resources/sounds/${table}.mjs`, import.meta.url));
  for (const {name, loop} of rows.flat(Infinity)) if (loop) loops.add(name);
}
if (levelled) {
  levels(folder, loops);
  process.exit(0);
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
