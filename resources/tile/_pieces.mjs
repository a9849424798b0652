// What the tile mode's tables share: tiles with a face, and the boosters' emblems.
import {at, button, glyph, part, series, stock} from '../look/_kit.mjs';

// Icons sit a little above a tile's centre, in the middle of its face.
export const faceRise = 4.4;

export const tileWith = icon => part('tile-block') + at(-0.5, -faceRise, stock(icon, 47));

// In the order of the boosters' numbers.
export const boosters = [
  {name: 'Hint', material: 'purple', use: 'Finds three alike for you', sign: size => stock('light-bulb', size * 1.2)},
  {name: 'Undo', material: 'blue', use: 'Puts a tile back on the board', sign: size => glyph('undo', size, 'blue')},
  {name: 'Shuffle', material: 'pink', use: 'Mixes up the tiles on the board', sign: size => glyph('shuffle', size, 'pink')},
];

export const emblem = ({material, sign}, size) => button(size, size, material, sign(size * 0.54), size * 0.3);

// A disc for a white number to stand on.
export const badge = (radius, material) =>
    `<circle r="${radius}" fill="var(--cream-light)"/><circle r="${radius - 2.5}" fill="url(#${material}-rich)"/>`;

// Sunbeams that fade out at `radius`.
export const rays = (radius, tone) =>
    `<radialGradient id="beam" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="${radius}">
       <stop offset=".25" stop-color="${tone}" stop-opacity=".9"/><stop offset="1" stop-color="${tone}" stop-opacity="0"/>
     </radialGradient>` +
    series(14, i => at(0, 0, `<path d="M0 0L${-radius * 0.12} ${-radius}H${radius * 0.12}Z" fill="url(#beam)"/>`, {turn: i * 360 / 14})).join('');

// Rows of [x, y, scale].
export const sparkles = (places, tone = 'var(--yellow)') => places.map(([x, y, scale]) =>
    at(x, y, `<path d="M0-20Q4-4 20 0Q4 4 0 20Q-4 4-20 0Q-4-4 0-20Z" fill="${tone}"/>`, {scale})).join('');
