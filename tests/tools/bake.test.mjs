import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {test} from 'node:test';
import {fileURLToPath} from 'node:url';

const root = fileURLToPath(new URL('../..', import.meta.url));
const baked = process.argv[3];

test('the bake narrows, trims, repeats itself, redoes only what changed and names what is broken', () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'marblewick-'));
  const [sources, output] = ['sources', 'output'].map(name => path.join(folder, name));
  const write = (name, options, body) =>
      fs.writeFileSync(path.join(sources, name), `<svg viewBox="0 0 100 50" ${options}>${body}</svg>`);
  const bake = () => spawnSync(process.execPath, [path.join(root, 'tools/bake/bake.mjs'), output, sources], {encoding: 'utf8'});
  const read = name => fs.readFileSync(path.join(output, name));
  const size = name => [read(name).readUInt32BE(16), read(name).readUInt32BE(20)];

  fs.mkdirSync(sources);
  write('wide.svg', 'data-narrow="1.25"', '<text y="30" fill="url(#red-down)">Hello</text>');
  write('tight.svg', 'data-trim="true"', '<rect x="10" y="10" width="20" height="5" fill="var(--wood)"/>');
  write('least.svg', 'data-trim="true" data-narrow="1.25" data-least="30 20"',
        '<rect x="10" y="10" width="20" height="5" fill="var(--wood)"/>');
  assert.equal(bake().status, 0);
  assert.deepEqual([size('wide.png'), size('tight.png'), size('least.png')], [[160, 100], [42, 12], [48, 40]]);
  assert.equal(bake().stdout, '');

  const before = read('wide.png');
  fs.rmSync(path.join(output, 'wide.png'));
  fs.rmSync(path.join(sources, 'tight.svg'));
  assert.match(bake().stdout, /1 of 3/);
  assert.deepEqual(read('wide.png'), before);
  assert.ok(!fs.existsSync(path.join(output, 'tight.png')));

  for (const body of ['<rect', '<use href="#nothing"/>', '<rect fill="var(--tartan)"/>']) {
    write('broken.svg', '', body);
    const {status, stderr} = bake();
    assert.equal(status, 1);
    assert.match(stderr, /broken\.svg/);
  }
  fs.rmSync(folder, {recursive: true});
});

test('all that the game names is baked, and nothing else', () => {
  const filesBelow = folder => fs.readdirSync(folder, {withFileTypes: true}).flatMap(entry =>
    entry.isDirectory() ? filesBelow(path.join(folder, entry.name)) : [path.join(folder, entry.name)]);
  const files = fs.readdirSync(baked);
  const readers = [...['src', 'hosts'].flatMap(folder => filesBelow(path.join(root, folder))),
    ...filesBelow(baked).filter(file => file.endsWith('.plist'))];
  const code = readers.map(file => fs.readFileSync(file, 'utf8').replace(/\/\/.*/g, '')).join('\n');
  const names = new Set([...code.matchAll(/[">]([^"<>\n]+\.(?:png|mp3|plist|ttf))["<]/g)].map(match => match[1]));
  const patterns = [...names].map(name => new RegExp(`^${name.replace(/[.()]/g, '\\$&').replace('%d', '\\d+')}$`));

  assert.deepEqual(patterns.filter(pattern => !files.some(file => pattern.test(file))), []);
  assert.deepEqual(files.filter(file => !patterns.some(pattern => pattern.test(file))), []);
});

test('the room chooser draws each room where the game puts it, in the order of the rooms table', async () => {
  const table = fs.readFileSync(path.join(root, 'src/app/Rooms.h'), 'utf8');
  const rows = [...table.matchAll(/\{(\d+), Route::\w+, \{\{([\d.]+), ([\d.]+)\}/g)]
      .map(([, number, x, y]) => ({number: Number(number), centre: [Number(x), 768 - Number(y)]}));
  const {default: drawings} = await import(path.join(root, 'resources/cleaning/chooser/places.mjs'));
  const centres = drawings.flat(Infinity).filter(row => /^LS_Item_\d+\.png$/.test(row.name)).map(row => {
    const [left, top, width, height] = row.svg.match(/viewBox="([^"]+)"/)[1].split(' ').map(Number);
    return {number: Number(row.name.match(/\d+/)[0]), centre: [left + width / 2, top + height / 2]};
  });
  assert.equal(rows.length, 8);
  assert.deepEqual(centres, rows);
});

test('every baked effect is heard on a phone at about the loudness of its kind', () => {
  const measure = spawnSync(process.execPath, [path.join(root, 'tools/bake/measure-sounds.mjs'), baked, '--levels'],
                            {encoding: 'utf8'});
  assert.equal(measure.status, 0, measure.stderr);
  const measured = measure.stdout.split('\n').filter(line => line.startsWith('  '));
  assert.equal(measured.length, fs.readdirSync(baked).filter(file => file.endsWith('.mp3')).length - 1);
  assert.deepEqual(measured.filter(line => line.endsWith('!')), []);
});

test('the bake\'s synthesiser keeps a tune\'s time at the rate asked, and names a score it cannot read', () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'marblewick-'));
  const synthesiser = path.join(process.argv[2], 'marblewick-tune');
  const font = '/usr/share/sounds/sf2/TimGM6mb.sf2';
  // Seconds that the take of four crotchets lasts at a tempo, sampled at a rate.
  const take = (tempo, rate) => {
    const [score, midi, raw] = ['abc', 'mid', 'raw'].map(type => path.join(folder, `${tempo}.${type}`));
    fs.writeFileSync(score, `X:1\nT:Scale\nM:4/4\nL:1/4\nQ:1/4=${tempo}\nK:C\nCDEF|\n`);
    assert.equal(spawnSync('abc2midi', [score, '-o', midi]).status, 0);
    const played = spawnSync(synthesiser, [font, midi, `${rate}`, '0.3', raw], {encoding: 'utf8'});
    assert.equal(played.status, 0, played.stderr);
    return fs.statSync(raw).size / 8 / rate;
  };
  const [quick, slow] = [take(120, 44100), take(60, 22050)];
  assert.ok(Math.abs(slow - quick - 2) < 0.01, `${quick} s at 120 crotchets a minute, ${slow} s at 60`);

  const broken = spawnSync(synthesiser, [font, font, '44100', '0.3', path.join(folder, 'nothing.raw')],
                           {encoding: 'utf8'});
  assert.equal(broken.status, 1);
  assert.match(broken.stderr, /TimGM6mb\.sf2 is not a MIDI file/);
  fs.rmSync(folder, {recursive: true});
});
