// The scripted player's protocol, which scripts outside the project rely on.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {test} from 'node:test';

function drive(requests, ...options) {
  const output = execFileSync(path.join(process.argv[2], 'marblewick-drive'), options, {input: requests.join('\n')});
  const replies = output.toString().trimEnd().split('\n').map(line => JSON.parse(line));
  assert.equal(replies.length, requests.length);
  return replies;
}

test('it starts on the splash, and touches, keys and events go through', () => {
  const [splash] = drive(['tree']);
  assert.deepEqual([splash.scene, splash.input], ['Splace_Screen', false]);
  assert.deepEqual(splash.nodes[2], {
    parent: 1, picture: 'SpaceScreenLandscape.png', name: '', tag: -1, z: 0, opacity: 255, visible: true,
    pos: [512, 384], at: [512, 384], box: [0, 0, 1024, 768],
  });

  const [events, , fading, again] = drive(['step 180', 'back', 'down 514 276 3', 'cancel 3', 'up 514 276 3',
    'down 514 276', 'move 515 276.5', 'up 514 276', 'events', 'step 14', 'tree', 'events']).slice(-4);
  assert.deepEqual(events.events, [
    {frame: 0, music: 'Cleaning_BG_Music.mp3'},
    {frame: 180, host: 'exitpopup'},
    {frame: 180, sound: 'tap (4).mp3', loop: false},
  ]);
  assert.deepEqual([fading.scene, fading.input, fading.nodes[1].class], ['Main_LevelScreen', false, 'Main_LevelScreen']);
  assert.deepEqual(again.events, [{frame: 192, stop: 'effects'}]);
});

test('a bad request gets an error and the next one an answer', () => {
  const bad = ['', 'dance', 'step', 'step -1', 'step 1x', 'down 1', 'up 1 2 x', 'open Nowhere', 'set A', 'tree now', 'shot /'];
  const replies = drive([...bad, 'reward']);
  for (const [i, request] of bad.entries()) assert.equal(typeof replies[i].error, 'string', request);
  assert.deepEqual(replies.at(-1), {});
});

test('progress is kept only in a data folder, and a shot is a PNG of the frame', () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'marblewick-'));
  const shot = path.join(folder, 'a shot.png');
  drive(['set Answer -42', `shot ${shot}`], '--data-dir', folder);
  assert.deepEqual(drive(['get Answer', 'get FirstTimeLaunch'], '--data-dir', folder), [{value: -42}, {value: 1}]);
  assert.deepEqual(drive(['get Answer']), [{value: null}]);
  const png = fs.readFileSync(shot);
  assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [1280, 768]);
  fs.rmSync(folder, {recursive: true});
});

test('a smaller texture limit draws the same frame, and one below 2048 is refused', () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'marblewick-'));
  const shot = limit => {
    const file = path.join(folder, `${limit}.png`);
    drive(['open LevelScreen', 'step 60', `shot ${file}`], ...(limit ? ['--max-texture', limit] : []));
    return fs.readFileSync(file);
  };
  assert.ok(shot('2048').equals(shot(null)));
  assert.throws(() => drive([], '--max-texture', '2047'), /at least 2048/);
  fs.rmSync(folder, {recursive: true});
});

test('the seed fixes the game', () => {
  const board = seed => drive(['open LevelScreen', 'step 100', 'tree'], '--seed', seed).at(-1);
  assert.deepEqual(board('7'), board('7'));
  assert.notDeepEqual(board('7'), board('8'));
});
