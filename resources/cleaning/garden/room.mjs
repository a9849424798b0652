// The garden's litter, belongings, dirt and things to mend.
import {at, narrow, part, series} from '../../look/_kit.mjs';
import {dirt, leaf, mud, puddle, smear} from '../_dirt.mjs';
import {fixture, recentred, thing, within} from '../_rows.mjs';

const litter = [
  ['apple-core', 60, 0.8], ['crushed-can', 10, 0.85], ['paper-ball', 0, 0.8], ['banana-peel', 0, 0.85],
  ['crisp-packet', -14, 0.9], ['bottle', -74, 1], ['fish-bones', 0, 1], ['milk-carton', 68, 0.9],
  ['open-tin', 0, 0.8], ['melon-rind', 0, 0.95],
];

const spiltSoil = `<path d="M-34 22Q-20 4 4 10Q30 6 44 24Q10 36-34 22Z" fill="url(#walnut-rich)"/>`;

// Each belonging as it lies about, and as it looks in its place.
const belongings = [
  [at(-26, 0, part('garden-boot'), {turn: -78, scale: 0.9}) + at(30, 0, part('garden-boot'), {turn: 40, scale: 0.9}),
   at(12, -3, part('garden-boot'), {scale: 0.9}) + at(-12, 2, part('garden-boot'), {scale: 0.9})],
  [at(0, 0, part('garden-birdhouse'), {turn: -66, scale: 0.9}), part('garden-birdhouse')],
  [at(0, 0, part('garden-gnome'), {turn: 82, scale: 0.9}), part('garden-gnome')],
  [at(0, 0, part('garden-can'), {turn: 48, scale: 0.9}), part('garden-can')],
  [spiltSoil + at(0, 0, part('garden-geranium'), {turn: 84, scale: 0.85}), part('garden-geranium')],
];

const fan = (id, sprouts) => sprouts.map(([x, turn, scale]) => at(x, 0, part(id), {turn, scale})).join('');
const shoots = fan('garden-shoot', [[-16, -42, 0.8], [16, 46, 0.75], [-8, -16, 1], [8, 17, 0.9]]);
const thistle = '<ellipse rx="34" ry="8" fill="url(#shade)"/>' +
    fan('garden-thistle-head', [[-2, -15, 0.95], [2, 19, 0.8]]) +
    fan('garden-weed-leaf', [[0, -72, 0.75], [0, 72, 0.75], [0, -38, 0.85], [0, 42, 0.85], [0, 2, 0.75]]);

const gleam = (x, y, scale) => at(x, y, part('sparkle'), {scale});
const cage = (n, state) =>
    fixture(`PA4_Cage_${n}.png`, [130, 160], recentred(part('cage-whole') + state, [585, 288], {scale: 0.5}));

// The chair's frame is part of the background; these lie over it. They draw its back again, exactly over
// the background's, so that what can be tapped is what shows.
const chairBack = within('<rect x="530" y="120" width="170" height="140"/>', part('chair-frame'), 'chair-back');
const chair = (n, state) =>
    fixture(`PA4_Chair_Main_${n}.png`, [150, 207], at(0, 5, recentred(chairBack + state, [576, 290], {scale: 0.58})));
const chairStains = at(604, 208, mud(41, 96, {flat: 0.7})) + at(510, 296, mud(42, 70, {flat: 0.45}));

export default [
  litter.map(([id, turn, scale], i) => thing(`PA4_Trash_${i + 1}.png`, part(`rubbish-${id}`), {turn, scale})),
  belongings.map(([astray, inPlace], i) => [
    thing(`PA4_Move_Trash_${i + 1}.png`, astray),
    thing(`PA4_Move_Arranged_${i + 1}.png`, inPlace),
  ]),

  dirt('PA4_Towel_Dust_1.png', smear(41, 68, {colour: 'pine', flat: 0.62, handprint: false})),
  dirt('PA4_Towel_Dust_2.png', smear(42, 80, {colour: 'purple', flat: 0.6, handprint: false})),
  series(4, i => dirt(`PA4_Leaf_${i}.png`, leaf(i + 3, 52))),
  [140, 112].map((size, i) => dirt(`PA4_Water_Dust_${i + 1}.png`, puddle(43 + i, size, {colour: 'blue', flat: 0.36}))),
  dirt('PA4_Tree_1.png', shoots, {narrow: narrow.roomPlain}),
  dirt('PA4_Tree_2.png', thistle, {narrow: narrow.roomPlain}),
  series(4, i => dirt(`PA4_Floor_Dust_${i}.png`, mud(44 + i, 104, {flat: 0.46}))),

  cage(1, part('cage-grime') + part('cage-split')),
  cage(2, gleam(500, 210, 1.3) + gleam(680, 330, 1)),
  chair(1, part('chair-leg-snapped') + chairStains),
  chair(2, part('chair-leg') + part('chair-cushion') + gleam(660, 190, 1.1)),
];
