// Everything that lies about on the beach: litter, things to put back, dirt, the sign and the dinghy.
import {at, narrow, part, picture, series, stock} from '../../look/_kit.mjs';
import {cobweb, dirt, leaf, mud, puddle, smear, splat} from '../_dirt.mjs';
import {fixture, shadowed, thing} from '../_rows.mjs';
import {dinghy} from './_dinghy.mjs';

// What a finger takes is at least a fingertip across, however thin the drawing: in a room that is
// about 50 units each way.
const fingertip = [71, 57];
const litter = (name, body, {narrow: factor = narrow.roomInterface, ...pose} = {}) =>
    picture(name, [320, 320], shadowed(at(0, 0, body, pose)), {narrow: factor, trim: true, least: fingertip});

const trash = [
  [part('beach-torn-kite'), {turn: -24, scale: 1.1}],
  [stock('popcorn', 60), {turn: -62}],
  [part('rubbish-melon-rind')],
  [part('beach-carrier-bag'), {turn: 12}],
  [part('rubbish-crushed-can'), {turn: -64}],
  [part('beach-dropped-cone')],
  [part('rubbish-apple-core'), {turn: 66, scale: 0.9}],
  [part('rubbish-crisp-packet'), {turn: -28}],
  [part('rubbish-fish-bones'), {turn: -10}],
  [stock('thong-sandal', 62), {turn: 24}],
  [part('rubbish-bottle'), {turn: 74}],
  [stock('french-fries', 60), {turn: 58}],
  [part('rubbish-banana-peel')],
  [part('beach-bobbing-bottle')],
  [stock('beverage-box', 58), {turn: -68}],
  [part('rubbish-open-tin'), {turn: 16, scale: 0.9}],
];

const spiltSand = '<path d="M-6 22Q16-2 34 8Q50 12 54 24Q24 32-6 22Z" fill="url(#sand-rich)"/>';
const groundShadow = '<ellipse cx="-8" cy="31" rx="46" ry="9" fill="url(#shade)"/>';

// Each as it lies, and as it belongs.
const belongings = [
  [`<g transform="rotate(-8) scale(1.1 .62)">${part('beach-life-ring')}</g>`, part('beach-life-ring')],
  [part('beach-towel-crumpled'), part('beach-towel-spread')],
  [spiltSand + at(0, 0, part('beach-bucket'), {turn: 80}) + at(20, 30, part('beach-spade'), {turn: -84}),
   groundShadow + at(-32, 4, part('beach-spade'), {turn: 14}) + part('beach-bucket')],
];

const sign = (name, upper) => fixture(name, [190, 132], at(0, 2, part('beach-sign') + upper, {scale: 0.42}));
const nailed = part('beach-sign-top') + at(-156, -79, part('tool-nail-head')) + at(152, -94, part('tool-nail-head'));
const fallen = part('beach-sign-splinters') + at(-4, 104, part('beach-sign-top'), {turn: 17, scale: 0.84});

// The mended boat carries a pennant that the dirty one has not, so the dirty one, which is what a
// finger takes, is cut closer above; both keep their middle, and so line up.
const boat = (name, body, height = 150) => fixture(name, [330, height], at(0, 0, body, {scale: 0.5}));
// Faint, so that it is not taken for dirt that the room's own tools can shift.
const grime = `<g opacity=".45">${[[-220, 20], [-100, 76], [10, -66], [210, -30]].map((spot, i) =>
    at(...spot, mud(i, 104, {colour: i % 2 ? 'pine' : 'mud'}))).join('')}</g>`;
const oar = `<path d="M-150 0H70" stroke="var(--wood-dark)" stroke-width="12"/><path d="M-150-2H70" stroke="var(--wood-light)" stroke-width="5"/>
    <path d="M60-6Q100-26 150-20V20Q100 26 60 6Z" fill="url(#blue-down)" stroke="var(--blue-deep)" stroke-width="3"/>`;
const pennant = `<path d="M236-16V-140" stroke="var(--walnut)" stroke-width="7"/>
    <path d="M239-140Q280-142 316-116Q280-92 239-92Z" fill="url(#red-down)"/>`;

export default [
  trash.map((row, i) => litter(`PA5_Trash_${i + 1}.png`, ...row)),
  belongings.map(([astray, home], i) =>
      [litter(`PA5_Move_Trash_${i + 1}.png`, astray), thing(`PA5_Move_Arranged_${i + 1}.png`, home)]),

  [[smear, 62, 'mud'], [splat, 76, 'walnut'], [splat, 56, 'green'], [splat, 52, 'purple']].map(([kind, size, colour], i) =>
      dirt(`PA5_Towel_Dust_${i + 1}.png`, kind(i + 50, size, {colour, flat: 0.8}))),
  ['green', 'brick', 'pine', 'orange', 'walnut', 'lime'].map((colour, i) =>
      dirt(`PA5_Leaf_${i + 1}.png`, leaf(i * 4 + 51, 46, {colour}))),
  [74, 70, 76, 62].map((size, i) => dirt(`PA5_Water_Dust_${i + 1}.png`, puddle(i + 50, size))),
  [cobweb(51, 100, {from: 20, to: 160}), cobweb(52, 62, {from: 90, to: 180}), cobweb(53, 72, {from: 90, to: 180})]
      .map((web, i) => dirt(`PA5_Jali_Dust_${i + 1}.png`, web, {narrow: narrow.roomPlain})),
  series(5, i => dirt(`PA5_Floor_Dust_${i}.png`, mud(i + 50, i === 5 ? 84 : 104, {colour: i % 2 ? 'mud' : 'walnut', flat: 0.42}))),

  sign('PA5_Board_1.png', fallen),
  sign('PA5_Board_2.png', nailed),
  boat('PA5_Boat_1.png', dinghy(1) + grime, 136),
  boat('PA5_Boat_2.png', dinghy(0) + pennant + at(80, 10, oar, {turn: 16}) + at(-170, -92, part('sparkle'), {scale: 1.4})),
];
