// The bathroom's litter, belongings, dirt and things to mend.
import {at, blob, chance, narrow, part, picture, series, stock} from '../../look/_kit.mjs';
import {dirt, dustHeap, mud, puddle, smear} from '../_dirt.mjs';
import {fixture, recentred, thing} from '../_rows.mjs';

const litter = [
  [part('bath-empty-roll'), -18],
  [part('bath-tissue'), 0],
  [part('bath-toothpaste'), 12],
  [part('bath-plaster'), -20],
  [part('bath-old-sock'), 0],
  [part('bath-comb'), -12],
  [part('bath-old-toothbrush'), -8],
  [part('rubbish-bottle'), 72],
  [stock('sponge', 54), 0],
  [part('rubbish-banana-peel'), 0],
];

// Each belonging as it lies about, and as it looks in its place.
const belongings = [
  [part('bath-roll-unwound'), part('bath-roll-hung')],
  [at(-30, 0, part('bath-slipper'), {turn: 72, scale: 0.9}) + at(30, 2, part('bath-slipper'), {turn: -52, scale: 0.9}),
   at(-24, 0, part('bath-slipper'), {scale: 0.9}) + at(24, 0, part('bath-slipper'), {scale: 0.9})],
  [part('bath-robe-dropped'), part('bath-robe-hung')],
  [part('bath-drawer-open'), part('bath-drawer')],
  [at(-4, -14, part('bath-shampoo'), {turn: -80}) + at(10, 8, part('bath-pump'), {turn: 70}) +
       at(-12, 32, part('bath-duck'), {turn: -24, scale: 0.8}),
   at(-46, 0, part('bath-shampoo')) + at(-6, 0, part('bath-pump')) + at(40, 0, part('bath-duck'), {scale: 0.85})],
];

const mirror = (name, face) => fixture(`PA2_${name}.png`, [184, 180], `
    <path d="M-44-52L-6-82L32-52" fill="none" stroke="var(--walnut)" stroke-width="4"/>
    <circle cx="-6" cy="-82" r="6" fill="url(#yellow-ball)" stroke="var(--yellow-deep)"/>
    ${at(-6, 6, recentred(part('mirror-whole') + face, [587, 294], {scale: 0.46}))}`);
const rod = (name, id) => fixture(`PA2_${name}.png`, [156, 100], recentred(part(id), [572, 305], {scale: 0.325}));
const gleam = at(520, 220, part('sparkle'), {scale: 1.8}) + at(668, 360, part('sparkle'), {scale: 1.2});

// Damp that has spread in spots.
function mould(seed) {
  const roll = chance(seed);
  const patch = (radius, tone, opacity) =>
      `<path d="${blob(roll, radius, radius * 0.7, {lobes: 13})}" fill="var(--${tone})" opacity="${opacity}"/>`;
  const spots = series(34, i => at(0, 0,
      `<circle cx="${7.6 * Math.sqrt(i)}" r="${roll(1.5, 6.5 - i / 9)}" fill="var(--pine-deep)" opacity=".7"/>`, {turn: i * 137.5}));
  return patch(56, 'lime-deep', 0.4) + patch(40, 'pine-dark', 0.45) + `<g transform="scale(1 .7)">${spots.join('')}</g>`;
}

const caked = (n, body) => dirt(`PA2_Wall_Dust_${n}.png`, body, {narrow: narrow.roomPlain});

export default [
  litter.map(([body, turn], i) => thing(`PA2_Trash_${i + 1}.png`, body, {turn})),
  belongings.map(([astray, inPlace], i) => [
    thing(`PA2_Move_Trash_${i + 1}.png`, astray),
    thing(`PA2_Move_Arranged_${i + 1}.png`, inPlace),
  ]),

  [[84, 0.55], [50, 0.6], [46, 0.7], [76, 0.75]].map(([size, flat], i) =>
      dirt(`PA2_Towel_Dust_${i + 1}.png`, smear(i + 21, size, {colour: 'purple', flat, handprint: false}))),
  dirt('PA2_Floor_Dust_1.png', dustHeap(21, 62, {flat: 0.45})),
  dirt('PA2_Floor_Dust_2.png', dustHeap(22, 76, {flat: 0.45})),
  // It lies low in its picture, to be under the bath rather than on it.
  picture('PA2_Water_Dust_1.png', [200, 104], at(0, 20, puddle(23, 170, {colour: 'blue', flat: 0.3})), {narrow: narrow.roomInterface}),
  caked(1, mould(24)),
  [104, 96, 92, 84].map((size, i) => caked(i + 2, mud(25 + i, size, {flat: 0.45}))),

  mirror('Mirror_1', part('mirror-grime') + part('mirror-hole') + part('mirror-crack')),
  mirror('Mirror_2', gleam),
  rod('Towel_Crack_1', 'rod-whole'),
  rod('Towel_Crack_2', 'rod-broken'),
];
