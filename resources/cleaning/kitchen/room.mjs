// Everything that lies about in the kitchen: trash, things to put back and dirt.
import {narrow, part, series, stock} from '../../look/_kit.mjs';
import {dirt, leaf, mud, puddle, smear, splat} from '../_dirt.mjs';
import {thing} from '../_rows.mjs';

const trash = [
  [part('rubbish-banana-peel'), {scale: 1.05}],
  [part('rubbish-fish-bones'), {turn: -10, scale: 1.1}],
  [part('rubbish-open-tin'), {turn: -64}],
  [part('rubbish-milk-carton'), {turn: 70}],
  [part('rubbish-apple-core'), {turn: -50, scale: 0.9}],
  [part('rubbish-bottle'), {turn: 100}],
  [part('rubbish-broken-plate'), {scale: 1.05}],
  [part('rubbish-crushed-can'), {turn: -76}],
  [part('rubbish-paper-ball')],
  [part('rubbish-melon-rind'), {turn: 10, scale: 1.15}],
  [stock('pizza', 58), {turn: 40}],
  [part('rubbish-crisp-packet'), {turn: -30, scale: 1.1}],
  [part('rubbish-eggshell'), {scale: 0.9}],
  [stock('takeout-box', 60), {turn: 12}],
];

// Each with the angle at which it lies.
const belongings = [['cookie-jar', -80], ['whistling-kettle', -48], ['frying-pan', 76], ['oven-mitt', -74], ['egg-whisk', 72]];

// Width, flatness and colour: the last two lie on the floor.
const greasyMarks = [[76], [84], [80], [76], [74, 0.6], [70, 0.7, 'walnut'], [84], [70, 0.6], [100, 0.45], [110, 0.45]];
const splashes = [['red', 80], ['purple', 72], ['lime', 76], ['red', 70], ['orange', 92]];

export default [
  trash.map((row, i) => thing(`PA3_Trash_${i + 1}.png`, ...row)),
  belongings.map(([id, turn], i) =>
      [thing(`PA3_Move_Trash_${i + 1}.png`, part(id), {turn}), thing(`PA3_Move_Arranged_${i + 1}.png`, part(id))]),

  greasyMarks.map(([size, flat = 0.85, colour = 'wood'], i) =>
      dirt(`PA3_Towel_Dust_${i + 1}.png`, smear(i + 20, size, {colour, flat, handprint: i % 2 === 0}))),
  ['green', 'orange', 'red'].map((colour, i) => dirt(`PA3_Leaf_${i + 1}.png`, leaf(i + 3, 54, {colour, flat: 0.72}))),
  series(2, i => dirt(`PA3_Water_Dust_${i}.png`, puddle(i + 4, 140, {flat: 0.36}))),
  splashes.map(([colour, size], i) =>
      dirt(`PA3_Wall_Dust_${i + 1}.png`, splat(i + 11, size, {colour}), {narrow: narrow.roomPlain})),
  series(3, i => dirt(`PA3_FloorDust_${i}.png`, mud(i + 6, i === 3 ? 80 : 110, {flat: 0.45}))),
];
