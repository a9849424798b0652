// Everything that lies about in the bedroom: trash, things to put back, dirt and the three jobs.
import {at, narrow, part, picture, series, stock} from '../../look/_kit.mjs';
import {dirt, mud, puddle, smear, splat} from '../_dirt.mjs';
import {thing} from '../_rows.mjs';

const trash = [
  [part('rubbish-banana-peel'), {scale: 1.15}],
  [part('rubbish-crushed-can'), {turn: 68, scale: 1.1}],
  [part('rubbish-bottle'), {turn: -78}],
  [part('rubbish-crisp-packet'), {turn: 16, scale: 1.05}],
  [part('rubbish-melon-rind'), {turn: -12}],
  [part('rubbish-open-tin')],
  [part('rubbish-paper-ball'), {scale: 1.1}],
  [stock('pizza', 66), {turn: 40}],
  [part('rubbish-apple-core'), {turn: 62}],
  [part('rubbish-fish-bones'), {turn: -14}],
  [stock('beverage-box', 62), {turn: -14}],
];

// Each as it lies, and as it belongs.
const belongings = [
  [[part('story-books-dropped')], [part('story-books')]],
  [[part('tin-robot'), {turn: 74}], [part('tin-robot'), {scale: 0.95}]],
  [[stock('teddy-bear', 90), {turn: -72}], [stock('teddy-bear', 96)]],
  [[part('boat-picture'), {turn: 24}], [part('boat-picture')]],
  [[part('house-clock'), {turn: -34}], [part('house-clock')]],
];

const plain = {narrow: narrow.roomPlain};
const soot = (seed, size) => smear(seed, size, {colour: 'mud', flat: 0.9});

// The jobs cover the whole pillow, sofa and rug of the background until they are done.
const job = (name, size, body) => picture(name, size, body, plain);
const tuft = (x, y, scale, colour) => at(x, y, `<use href="#stuffing-tuft" color="var(--${colour})"/>`, {scale});

const tornPillow = `<g transform="rotate(6) scale(.25 .27)">
    <use href="#sofa-pillow"/><use href="#pillow-shape" fill="var(--mud)" opacity=".3"/>
    ${at(0, -5, `<use href="#sofa-hole-shape" fill="var(--walnut-deep)" stroke="var(--pink-deep)" stroke-width="6"/>`, {scale: 1.55, turn: -12})}
    ${tuft(-44, -6, 2.1, 'stone')}${tuft(46, -32, 2.3, 'stone-light')}${tuft(130, 128, 1.2, 'stone')}</g>`;

const coil = 'M0 8C-16 6-16-4 0-5C14-6 14 2 2-1C-14-6-12-17 3-17C17-16 15-8 5-13C-9-20-5-30 10-28Q20-26 21-31';
const burstSpring = at(0, 6, part('sofa-hole'), {scale: 0.5}) + tuft(-24, 10, 0.34, 'cream') +
    at(6, 4, `<path d="${coil}" fill="none" stroke="var(--slate-dark)" stroke-width="5.5"/>
              <path d="${coil}" fill="none" stroke="var(--steel-light)" stroke-width="3"/>`, {turn: 12});

const rip = 'M-74 4L-52-6L-44-2L-26-14L-12-8L6-17L20-9L40-14L50-5L74-6L52 5L42 3L26 14L10 8L-8 17L-22 9L-40 14L-50 6Z';
const tornRug = `<path d="M-26-14L-16-24L-12-8ZM20-9L34-24L40-14ZM-8 17L10 23L10 8Z" fill="var(--cream-light)" stroke="var(--pink-dark)"/>
    <path d="${rip}" fill="var(--wood-deep)" stroke="var(--pink-deep)" stroke-width="3"/>
    <path d="M-44 7L-26-3L-10 1L6-7L22 0L42-4L26 12L10 6L-8 15L-22 7Z" fill="var(--wood-dark)"/>
    <path d="M-44-2l3 8M-12-8l-2 10M20-9l3 9M-22 9l2-7M42 3l-3-7M4-15l1 8" stroke="var(--cream-light)" stroke-width="1.5"/>`;

export default [
  trash.map((row, i) => thing(`PA1_Trash_Item_${i + 1}.png`, ...row)),
  belongings.map(([astray, home], i) =>
      [thing(`PA1_Move_Trash_${i + 1}.png`, ...astray), thing(`PA1_Move_Arranged_${i + 1}.png`, ...home)]),

  ['orange', 'purple', 'yellow'].map((colour, i) =>
      dirt(`PA1_Sofa_Dust_${i + 1}.png`, splat(i + 3, 84, {colour, flat: i === 2 ? 0.5 : 0.8}))),
  series(3, i => dirt(`PA1_Vaccume_Dust_${i}.png`, puddle(i + 10, 130, {flat: i === 2 ? 0.28 : 0.38}))),
  series(3, i => dirt(`PA1_Wall_Dust_${i}.png`, soot(i, i === 1 ? 112 : 100), plain)),
  series(3, i => dirt(`PA1_Wall_Dust_${i + 3}.png`, mud(i, 120, {flat: 0.42}), plain)),

  job('PA1_Pillow_Dust.png', [116, 96], tornPillow),
  job('PA1_Sofa_Spring.png', [110, 72], burstSpring),
  job('PA1_Crack_1.png', [160, 60], tornRug),
];
