// The game's name, about 620 x 220: each letter a different sweet colour, along an arch.
import {at, part, ribbon, stock} from '../look/_kit.mjs';

const letters = [
  ['M', -236, 'red'], ['a', -162, 'orange'], ['r', -113, 'yellow'], ['b', -62, 'lime'], ['l', -17, 'teal'],
  ['e', 26, 'blue'], ['w', 98, 'purple'], ['i', 155, 'pink'], ['c', 195, 'red'], ['k', 250, 'orange'],
];

const word = (drop, paint) => letters.map(([letter, x, material]) =>
    at(x, 10 + drop + x * x / 2300, `<text font-size="108" text-anchor="middle" ${paint(material)}>${letter}</text>`,
       {turn: x / 20})).join('');

export const logo =
    at(0, 74, ribbon(400, 'Clean · Find · Match', 29)) +
    word(9, () => 'stroke="var(--purple-deep)" stroke-width="30"') +
    word(0, () => 'stroke="var(--purple-dark)" stroke-width="30"') +
    word(1, () => 'stroke="var(--white-light)" stroke-width="17"') +
    word(4, material => `fill="var(--${material}-deep)" stroke="var(--${material}-deep)" stroke-width="3"`) +
    word(0, material => `fill="url(#${material}-down)"`) +
    at(-292, -58, part('bubble'), {scale: 0.8}) + at(-256, -84, part('bubble'), {scale: 0.5}) +
    at(120, -84, part('sparkle'), {scale: 0.8}) + at(282, -62, stock('sparkles', 46));
