// The tiles and their icons, the panel, the booster buttons and the tutorial's hand.
import {at, button, glyph, part, picture, series, slab, stock} from '../look/_kit.mjs';
import {badge, boosters, emblem, faceRise} from './_pieces.mjs';

// No two share both their outline and their colour.
const icons = [
  'red-apple', 'banana', 'grapes', 'carrot', 'four-leaf-clover',
  'butterfly', 'cherry-blossom', 'star', 'doughnut', 'watermelon',
  'gem-stone', 'mushroom', 'soccer-ball', 'rainbow', 'honeybee',
  'tangerine', 'umbrella', 'frog', 'spouting-whale', 'ribbon',
  'pineapple', 'cactus', 'rocket', 'teddy-bear', 'blue-heart',
];

// The game shows an icon at 0.8 of its size.
const icon = (name, index) => picture(`CPA_PA_Icon_${index + 1}.png`, [78, 78],
    `<g filter="url(#drop)">${at(-1, -faceRise / 0.8, stock(name, 61))}</g>`);

const highlight = `<g filter="url(#soft)">${slab(84, 84, 20, 'fill="var(--yellow)"')}</g>` +
    slab(78, 78, 16, 'fill="var(--yellow-light)" stroke="var(--white-light)" stroke-width="2"');

// The wells are wider than a tile, since the column of slots shifts a little from level to level.
const well = slot => {
  const y = (slot - 4) * 65;
  return slab(90, 61, 12, 'fill="var(--walnut-light)" opacity=".55"', y + 1.5) +
      slab(90, 60, 12, 'fill="var(--walnut-deep)"', y - 0.5) +
      slab(88, 55, 11, `fill="var(--${slot === 7 ? 'brick-deep' : 'walnut-dark'})"`, y + 2);
};

const rack = slab(114, 492, 26, 'fill="var(--shadow)" opacity=".25"', 7) +
    slab(114, 488, 26, 'fill="var(--wood-deep)"', 4) +
    slab(114, 488, 26, 'fill="url(#wood-across)"', -2) +
    slab(108, 482, 23, 'fill="none" stroke="var(--cream-light)" stroke-width="2" opacity=".5"', -2) +
    slab(97, 463, 16, 'fill="var(--walnut)" stroke="var(--wood-deep)" stroke-width="1.5"') + series(7, well).join('');

// The count is written at (111, 16) from the lower left corner, which is where the badge lies.
const boosterButton = (name, face, corner = '') =>
    picture(name, [132, 128], at(0, -2, face) + at(45, 46, corner));
const [hint, undo, shuffle] = boosters.map(booster => emblem(booster, 116));
const count = badge(18, 'red');

// The fingertip lies 10 left of the centre and 30 above it, on the face of the tile.
const hand = (scale, ripple = '') =>
    at(-8, -26, ripple + `<g filter="url(#drop)">${at(0, 0, at(9, 39, stock('backhand-index-pointing-up-light-skin-tone', 84)), {turn: -18, scale})}</g>`);
const ripple = `<circle r="15" fill="var(--white-light)" opacity=".5"/>
                <circle r="22" fill="none" stroke="var(--pink)" stroke-width="4"/>`;

export default [
  picture('CPA_PA_Box.png', [70, 70], part('tile-block')),
  picture('CPA_PA_Box2.png', [100, 100], highlight),
  picture('CPA_PA_Black_Box.png', [70, 70], '<use href="#tile-outline" fill="var(--purple-deep)" opacity=".68"/>'),
  icons.map(icon),
  picture('CPA_PA_Panel.png', [116, 508], rack),
  boosterButton('CPA_PA_Hint2.png', hint, badge(18, 'green') + glyph('endless', 24, 'green')),
  boosterButton('CPA_PA_Undo.png', undo, count),
  boosterButton('CPA_PA_Shuffle.png', shuffle, count),
  boosterButton('CPA_Lock_Icon.png', button(116, 116, 'steel', part('tile-padlock'), 35)),
  picture('PA_Hand_1.png', [130, 150], at(4, 8, hand(1))),
  picture('PA_Hand_2.png', [130, 150], hand(0.9, ripple)),
];
