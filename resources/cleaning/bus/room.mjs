// Everything that is wrong with the bus: trash, loose parts, dirt and the damage to its roof.
import {at, narrow, part, picture, stock} from '../../look/_kit.mjs';
import {cobweb, dirt, puddle, smear, splat} from '../_dirt.mjs';
import {shadowed, thing} from '../_rows.mjs';

// What a finger takes is at least a fingertip across, however thin the drawing: in a room that is
// about 50 units each way.
const fingertip = [71, 57];
const litter = (name, body, {narrow: factor = narrow.roomInterface, ...pose} = {}) =>
    picture(name, [320, 320], shadowed(at(0, 0, body, pose)), {narrow: factor, trim: true, least: fingertip});

const plain = {narrow: narrow.roomPlain};

const trash = [
  [part('rubbish-crushed-can'), {turn: 72}],
  [part('rubbish-paper-ball'), {scale: 0.95}],
  [part('rubbish-banana-peel')],
  [stock('beverage-box', 58), {turn: -20}],
  [part('rubbish-apple-core'), {turn: 60, scale: 0.9}],
  [part('rubbish-crisp-packet'), {turn: -58, scale: 0.9}],
  [stock('french-fries', 58), {turn: 62}],
  [stock('rolled-up-newspaper', 70), {turn: 24}],
  [part('rubbish-bottle'), {turn: -76}],
  [stock('admission-tickets', 58), {turn: 10}],
  [stock('pizza', 62), {turn: 30}],
  [part('rubbish-open-tin'), {turn: -8, scale: 0.85}],
  [stock('candy', 54), {turn: 30}],
  [part('rubbish-melon-rind'), {turn: -6, scale: 0.95}],
  [part('rubbish-fish-bones'), {turn: 12}],
  [stock('battery', 60), {turn: 66}],
  [part('rubbish-milk-carton'), {turn: 12, scale: 0.9}],
];

// The headlamp's place is the middle of the dustbin's. The lamp itself lies on the road at the
// bin's foot, in sight from the start, and its wire runs back under the bin to a plug; the picture,
// which the game centres on that place, reaches from the lamp to the plug and no further.
const wire = (d, colour, width) => `<path d="${d}" fill="none" stroke="var(--${colour})" stroke-width="${width}"/>`;
const lampWire = 'M-52 72C-20 52 0 26 22-20S60-80 74-96';
const fallenLamp = wire(lampWire, 'blue-dark', 5) + at(-0.8, -0.8, wire(lampWire, 'yellow', 1.6)) +
    at(78, -100, `<rect x="-6" y="-8" width="12" height="16" rx="3" fill="var(--slate-deep)"/>
        <path d="M-3-8V-13M3-8V-13" stroke="var(--steel-dark)" stroke-width="2.5"/>`, {turn: 28}) +
    at(-74, 89, part('bus-headlamp'), {turn: 50, scale: 0.8});

// Each as it hangs or lies, and as it belongs.
const looseParts = [
  [at(0, 0, part('bus-sign'), {turn: -17}), at(0, 0, part('bus-sign'), {turn: 3.5})],
  [at(0, 0, part('bus-plate'), {turn: 28}), at(0, 0, part('bus-plate'), {turn: -4.3})],
];

const wipe = (seed, size, flat = 0.9) => smear(seed, size, {flat, handprint: seed % 2 === 1});
const splash = (seed, size) => splat(seed, size, {colour: 'mud', flat: 0.7});
const towelDirt = [
  wipe(1, 84), splash(2, 72), wipe(3, 80), wipe(4, 66), splash(5, 66), wipe(6, 84),
  wipe(7, 66), wipe(9, 78), wipe(8, 58), wipe(11, 52), wipe(12, 84), splash(13, 80),
];

export default [
  trash.map((row, i) => litter(`PA8_Trash_${i + 1}.png`, ...row)),
  looseParts.map(([astray, home], i) =>
      [litter(`PA8_Move_Trash_${i + 1}.png`, astray), thing(`PA8_Move_Arranged_${i + 1}.png`, home)]),
  picture('PA8_Move_Trash_3.png', [204, 238], shadowed(fallenLamp), {narrow: narrow.roomInterface}),
  thing('PA8_Move_Arranged_3.png', part('bus-headlamp')),

  towelDirt.map((body, i) => dirt(`PA8_Towel_Dust_${i + 1}.png`, body)),
  [['blue', 78, 1], ['pink', 70, 1], ['purple', 96, 1], ['green', 130, 0.45]]
      .map(([colour, size, flat], i) => dirt(`PA8_Spray_Dust_${i + 1}.png`, splat(i + 30, size, {colour, flat}))),
  dirt('PA8_Welding_Dust_1.png',
       smear(40, 92, {colour: 'brick', handprint: false}) + at(0, 0, part('bus-scratch'), {turn: -24, scale: 0.8})),
  dirt('PA8_Water_Dust_1.png', puddle(8, 210, {flat: 0.32})),
  [cobweb(4, 92), cobweb(5, 84, {spider: false}), cobweb(6, 88)]
      .map((body, i) => dirt(`PA8_Jali_Dust_${i + 1}.png`, body, plain)),

  picture('PA8_Crack_1.png', [116, 80], at(0, 0, part('bus-gash'), {turn: -8, scale: 0.8}), plain),
  picture('PA8_Crack_2.png', [84, 56], at(0, -8, part('bus-scratch'), {turn: 8, scale: 0.8}), plain),
];
