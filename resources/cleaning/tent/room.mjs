// Everything that lies about in the camp: litter, things to put back, dirt, the two jobs and the fire.
import {at, narrow, part, picture, series, stock} from '../../look/_kit.mjs';
import {dirt, leaf, mud, puddle} from '../_dirt.mjs';
import {fixture, shadowed, sprite, thing} from '../_rows.mjs';
import {tear} from './_tear.mjs';

// What a finger takes is at least a fingertip across, however thin the drawing: in a room that is
// about 50 units each way.
const fingertip = [71, 57];
const litter = (name, body, {narrow: factor = narrow.roomInterface, ...pose} = {}) =>
    picture(name, [320, 320], shadowed(at(0, 0, body, pose)), {narrow: factor, trim: true, least: fingertip});

const trash = [
  [part('rubbish-crushed-can'), {turn: 70}],
  [part('rubbish-banana-peel'), {scale: 0.9}],
  [part('rubbish-apple-core'), {turn: 40, scale: 0.75}],
  [part('rubbish-fish-bones'), {turn: 4, scale: 0.9}],
  [part('rubbish-bottle'), {turn: -76, scale: 0.95}],
  [part('rubbish-paper-ball')],
  [stock('hiking-boot', 64), {turn: -16}],
  [part('rubbish-open-tin'), {turn: -14, scale: 0.85}],
  [part('rubbish-crisp-packet'), {turn: 26}],
  [stock('takeout-box', 60), {turn: 18}],
  [part('camp-burnt-marshmallow')],
  [part('rubbish-broken-plate')],
  [part('rubbish-milk-carton'), {turn: 72}],
  [stock('rolled-up-newspaper', 62), {turn: -30}],
  [stock('bone', 50), {turn: 20}],
  [stock('pizza', 54), {turn: 30}],
  [part('rubbish-eggshell'), {scale: 0.9}],
  [stock('socks', 56), {turn: 20}],
];

// Each with the turn at which it lies toppled.
const belongings = [['camp-rucksack', 74], ['camp-chair', -98]];
const groundShadow = '<ellipse cx="3" cy="42" rx="46" ry="9" fill="url(#shade)"/>';

const deadBranch = seed => part('camp-dead-branch') + [[-80, -50], [-120, -26], [-112, 24], [-56, 32], [-100, -46]]
    .map((spot, i) => at(...spot, leaf(seed + i * 3, 36, {colour: i % 2 ? 'yellow' : 'wood'}))).join('');

function fire(frame) {
  const [lean, stretch] = [[-7, 1], [8, 0.9], [1, 1.08]][frame - 1];
  const flame = (colour, size, side) => `<path fill="url(#${colour})" transform="scale(${side * size} ${size * stretch})"
      d="M0 0C-44 0-46-36-30-62Q-28-50-20-46Q-24-78 ${lean}-100Q4-76 18-64Q26-68 ${26 + lean / 2}-78C46-46 48 0 0 0Z"/>`;
  const side = frame === 2 ? -1 : 1;
  const sparks = [[-30, -88], [26, -100], [-12, -108]].map(([x, y], i) =>
      `<circle cx="${x * side + lean}" cy="${y + ((frame + i) % 3) * 7}" r="2.4" fill="var(--yellow-light)"/>`);
  return '<circle r="66" fill="url(#glow)" opacity=".7"/>' +
      at(0, 40, flame('red-pale', 0.96, side) + flame('orange-pale', 0.74, -side) + flame('yellow-pale', 0.48, side) + sparks.join('')) +
      at(0, 38, part('camp-firewood'));
}

export default [
  trash.map((row, i) => litter(`PA6_Trash_${i + 1}.png`, ...row)),
  belongings.map(([id, turn], i) => [
    litter(`PA6_Move_Trash_${i + 1}.png`, part(id), {turn, scale: 0.85}),
    thing(`PA6_Move_Arranged_${i + 1}.png`, groundShadow + part(id), {scale: 0.95}),
  ]),

  series(2, i => dirt(`PA6_Tree_Dust_${i}.png`, deadBranch(i * 20))),
  ['orange', 'yellow', 'red', 'pine', 'brick'].map((colour, i) => dirt(`PA6_Leaf_Dust_${i + 1}.png`, leaf(i + 61, 46, {colour}))),
  dirt('PA6_Water_Dust_1.png', puddle(61, 148, {flat: 0.38})),
  series(3, i => dirt(`PA6_Floor_Dust_${i}.png`, mud(i + 60, 116, {colour: i === 2 ? 'slate' : 'mud', flat: 0.4}))),

  // The close-up shows this picture too, and there the stitches must fit it.
  sprite('PA6_Tent_Crack.png', [140, 76], tear),
  fixture('PA6_Box_1.png', [156, 116], part('camp-box-open')),
  fixture('PA6_Box_2.png', [156, 116], part('camp-box-shut')),
  fixture('PA6_Box_3.png', [64, 44], at(-8, 18, part('tuft'), {scale: 0.7}) + at(18, 20, part('campsite-toadstool'), {scale: 0.6})),
  series(3, i => fixture(`PA6_Fire_${i}.png`, [140, 148], fire(i))),
];
