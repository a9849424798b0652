// Everything that lies about the swimming pool: trash, things to put back, dirt and the jobs.
import {at, chance, narrow, part, picture, series, stock} from '../../look/_kit.mjs';
import {cobweb, dirt, leaf, mud, smear, splat} from '../_dirt.mjs';
import {shadowed, thing, tinted} from '../_rows.mjs';

// What a finger takes is at least a fingertip across, however thin the drawing: in a room that is
// about 50 units each way.
const fingertip = [71, 57];
const litter = (name, body, {narrow: factor = narrow.roomInterface, ...pose} = {}) =>
    picture(name, [320, 320], shadowed(at(0, 0, body, pose)), {narrow: factor, trim: true, least: fingertip});

const plain = {narrow: narrow.roomPlain};

const trash = [
  [part('rubbish-banana-peel'), {scale: 1}],
  [part('rubbish-crushed-can'), {turn: 70, scale: 0.85}],
  [stock('cup-with-straw', 60)],
  [part('rubbish-paper-ball'), {scale: 0.78}],
  [part('rubbish-melon-rind'), {turn: -8, scale: 0.85}],
  [part('rubbish-crisp-packet'), {turn: 58, scale: 0.85}],
  [part('rubbish-fish-bones'), {turn: -10}],
  [stock('french-fries', 54), {turn: -56}],
  [part('rubbish-apple-core'), {turn: 58, scale: 0.8}],
  [stock('hiking-boot', 60), {turn: -6}],
  [stock('pizza', 52), {turn: -40}],
  [stock('takeout-box', 58), {turn: -12}],
  [part('rubbish-bottle'), {turn: 74}],
  [stock('rolled-up-newspaper', 62), {turn: 20}],
  [part('rubbish-broken-plate'), {turn: -10}],
  [part('rubbish-open-tin'), {turn: 24, scale: 0.85}],
  [stock('beverage-box', 52)],
  [stock('lollipop', 56), {turn: -80}],
  [part('rubbish-milk-carton'), {turn: -68, scale: 0.9}],
  [stock('candy', 52), {turn: 20}],
];

const [ketchup, mustard] = [tinted('pool-sauce', 'red'), tinted('pool-sauce', 'yellow')];
const lounger = tinted('pool-lounger', 'pink');

// Each as it lies, and as it belongs.
const belongings = [
  [at(0, 0, part('pool-drink'), {turn: 72, scale: 1.1}), part('pool-drink')],
  [at(0, 0, part('pool-vase'), {turn: 48}), part('pool-vase')],
  [at(0, -12, mustard, {turn: 66}) + at(0, 12, ketchup, {turn: -82}), at(-13, 0, ketchup) + at(13, 0, mustard)],
  [at(0, 0, part('pool-ball'), {turn: 40}), part('pool-ball')],
  [at(0, 0, lounger, {turn: -24}), `<ellipse cx="2" cy="30" rx="76" ry="9" fill="url(#shade)"/>${lounger}`],
];

// Three tangled creepers that have grown over the wall.
function vine() {
  const roll = chance(7);
  const ivy = 'M0 0Q-12-6-13 4Q-14 10-7 13Q-4 19 0 23Q4 19 7 13Q14 10 13 4Q12-6 0 0Z';
  return [[-24, 4], [24, 5], [0, 6]].map(([x, bends]) => {
    const stem = `<path d="M${x} -62q9 9 0 18${'t0 18'.repeat(bends - 1)}" fill="none" stroke="var(--walnut-dark)" stroke-width="4"/>`;
    return stem + series(bends + 1, i => at(x, i * 18 - 80,
        `<path d="${ivy}" fill="url(#${i % 3 ? 'pine' : 'lime'}-down)" stroke="var(--pine-deep)" stroke-width="1.2"/>
         <path d="M0 1V16" stroke="var(--pine-deep)" opacity=".6"/>`,
        {turn: (i % 2 ? 1 : -1) * roll(25, 75), scale: roll(0.75, 1)})).join('');
  }).join('');
}

const moss = seed => smear(seed, 84, {colour: 'pine', flat: 0.8, handprint: false});
const muck = (seed, size) => mud(seed + 20, size, {flat: 0.45});

const ripple = `<ellipse cx="3" cy="12" rx="74" ry="40" fill="var(--blue-dark)" opacity=".2"/>
    <ellipse cy="8" rx="80" ry="46" fill="none" stroke="#fff" stroke-width="2.5" stroke-dasharray="60 16" opacity=".7"/>`;
const limpTube = `<g transform="scale(.35 .25) skewX(-10)">${part('pool-tube')}
    <g clip-path="url(#tube-clip)"><use href="#tube-shape" fill="var(--mud)" opacity=".45"/>
      ${at(-130, -10, smear(1, 150))}${at(110, -70, splat(2, 150, {colour: 'mud'}))}</g>
    ${at(60, 84, part('tube-rip'), {turn: -20, scale: 1.05})}</g>`;
const patchedTube = `<g transform="scale(.35 .33)">${part('pool-tube')}${at(6, 90, part('tube-tape'))}</g>`;

// Covers the sound speaker of the background until it is mended.
const brokenSpeaker = at(0, -6, `${part('pool-speaker')}
    <rect x="-31" y="-31" width="62" height="67" rx="9" fill="var(--mud)" opacity=".35"/>
    ${at(0, 10, part('speaker-old-cone'), {scale: 0.35})}
    <path d="M8-31L4-23L11-18L6-11" fill="none" stroke="var(--shadow-deep)" stroke-width="2"/>
    <path d="M-36 2L-44-8L-38-8L-45-20M36-8L44-16L38-18L46-28" fill="none" stroke="var(--orange)" stroke-width="3.5"/>`);

export default [
  trash.map((row, i) => litter(`PA7_Trash_${i + 1}.png`, ...row)),
  belongings.map(([astray, home], i) =>
      [litter(`PA7_Move_Trash_${i + 1}.png`, astray, plain), thing(`PA7_Move_Arranged_${i + 1}.png`, home, plain)]),

  [
    smear(1, 70, {flat: 0.65}), splat(2, 54, {colour: 'purple'}), smear(3, 60, {flat: 0.75}),
    splat(4, 62, {colour: 'orange', flat: 0.5}), splat(5, 62, {colour: 'lime', flat: 0.72}),
    smear(6, 84, {colour: 'pine', flat: 0.5, handprint: false}),
  ].map((body, i) => dirt(`PA7_Towel_Dust_${i + 1}.png`, body, plain)),
  series(13, i => dirt(`PA7_Water_Leaf_Dust_${i}.png`, leaf(i, 58), plain)),
  [cobweb(1, 130, {from: 0, to: 180}), cobweb(2, 84, {spider: false}), cobweb(3, 104, {from: 0, to: 180})]
      .map((body, i) => dirt(`PA7_Jali_Dust_${i + 1}.png`, body, plain)),
  dirt('PA7_Vel_Dust_1.png', vine(), plain),
  [moss(1), muck(2, 110), moss(3), muck(4, 124), muck(5, 124), muck(6, 120)]
      .map((body, i) => dirt(`PA7_Floor_Dust_${i + 1}.png`, body, plain)),

  picture('PA7_Move_Trash_6.png', [168, 114], ripple + limpTube, {narrow: narrow.roomInterface}),
  picture('PA7_Move_Trash_62.png', [168, 114], ripple + patchedTube, {narrow: narrow.roomInterface}),
  picture('PA7_Speaker_Dust.png', [100, 96], brokenSpeaker, {narrow: narrow.roomInterface}),
];
