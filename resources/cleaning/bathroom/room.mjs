// The bathroom's litter, belongings, dirt and things to mend.
import {at, narrow, part, picture, stock} from '../../look/_kit.mjs';
import {dirt, dustHeap, mud, puddle, smear} from '../_dirt.mjs';

const item = (name, body, turn = 0) => picture(`PA2_${name}.png`, [240, 240],
    `<g filter="url(#drop)">${at(0, 0, body, {turn})}</g>`, {narrow: narrow.roomInterface, trim: true});

const litter = [
  [part('bath-empty-roll'), -18],
  [part('bath-tissue'), 0],
  [part('bath-toothpaste'), 12],
  [stock('adhesive-bandage', 54), 20],
  [stock('socks', 66), 62],
  [part('bath-comb'), -12],
  [stock('toothbrush', 66), 38],
  [stock('lotion-bottle', 72), 76],
  [stock('sponge', 54), 0],
  [stock('rolled-up-newspaper', 66), 10],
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

// A drawing in a popup's coordinates, shrunk about `centre` for the room.
const shrunk = (body, [x, y], scale) => at(0, 0, at(-x, -y, body), {scale});
const fixture = (name, size, body) => picture(`PA2_${name}.png`, size, body, {narrow: narrow.roomPlain});

const mirror = (name, face) => fixture(name, [184, 180], `
    <path d="M-44-52L-6-82L32-52" fill="none" stroke="var(--walnut)" stroke-width="4"/>
    <circle cx="-6" cy="-82" r="6" fill="url(#yellow-ball)" stroke="var(--yellow-deep)"/>
    ${at(-6, 6, shrunk(part('mirror-whole') + face, [587, 294], 0.46))}`);
const rod = (name, id) => fixture(name, [156, 100], shrunk(part(id), [572, 305], 0.325));
const gleam = at(520, 220, part('sparkle'), {scale: 1.8}) + at(668, 360, part('sparkle'), {scale: 1.2});

const overflow = `<path d="M-30-56Q-16-50-12-56Q-8-20-14 4H-30Q-24-24-30-56Z" fill="url(#sky-rich)" opacity=".9"/>
                  <path d="M-21-42V-14" stroke="var(--white-light)" stroke-width="3" opacity=".8"/>`;
const caked = (n, body) => dirt(`PA2_Wall_Dust_${n}.png`, body, {narrow: narrow.roomPlain});

export default [
  litter.map(([body, turn], i) => item(`Trash_${i + 1}`, body, turn)),
  belongings.map(([astray, inPlace], i) => [item(`Move_Trash_${i + 1}`, astray), item(`Move_Arranged_${i + 1}`, inPlace)]),

  [[84, 0.55], [50, 0.6], [46, 0.7], [76, 0.75]].map(([size, flat], i) =>
      dirt(`PA2_Towel_Dust_${i + 1}.png`, smear(i + 21, size, {flat, handprint: size > 60}))),
  dirt('PA2_Floor_Dust_1.png', dustHeap(21, 62)),
  dirt('PA2_Floor_Dust_2.png', dustHeap(22, 72, {colour: 'sand'})),
  dirt('PA2_Water_Dust_1.png', at(0, 24, puddle(23, 190, {colour: 'blue', flat: 0.32})) + overflow),
  caked(1, mud(24, 84, {colour: 'pine', flat: 0.75})),
  [104, 96, 92, 84].map((size, i) => caked(i + 2, mud(25 + i, size, {flat: 0.45}))),

  mirror('Mirror_1', part('mirror-grime') + part('mirror-hole') + part('mirror-crack')),
  mirror('Mirror_2', gleam),
  rod('Towel_Crack_1', 'rod-whole'),
  rod('Towel_Crack_2', 'rod-broken'),
];
