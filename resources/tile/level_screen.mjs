// The mode's title and its Play button. Both pulse at plain scale for as long as they are shown.
import {at, button, glyph, lettering, narrow, part, picture, ribbon, slab, stock} from '../look/_kit.mjs';
import {sparkles, tileWith} from './_pieces.mjs';

const letterTile = ([letter, material, turn], index) => at((index - 1.5) * 122, -46 + Math.abs(index - 1.5) * 9,
    part('tile-block') + at(-0.5, -6, lettering(letter, 50, {fill: `url(#${material}-down)`, edge: material})),
    {turn, scale: 1.72});

const title =
    at(-308, 30, tileWith('red-apple'), {turn: -20, scale: 1.05}) + at(308, 30, tileWith('butterfly'), {turn: 18, scale: 1.05}) +
    [['T', 'red', -8], ['I', 'green', -3], ['L', 'blue', 3], ['E', 'purple', 8]].map(letterTile).join('') +
    at(0, 72, ribbon(500, 'MATCH', 72)) +
    sparkles([[-282, -70, 0.9], [-318, -40, 0.5], [286, -84, 0.7], [316, -46, 1]], 'var(--white-light)');

// The level's number is written 126 from the left and 119 from the bottom: on the purple plate.
const play = at(16, 0,
    at(0, -14, slab(222, 116, 32, 'fill="var(--wood-deep)"', 6) + slab(222, 116, 32, 'fill="url(#wood-down)"') +
        slab(198, 84, 22, 'fill="var(--purple-deep)"', -2) + slab(194, 76, 20, 'fill="url(#purple-rich)"', 1)) +
    at(-44, -72, stock('star', 38), {turn: -16}) + at(44, -72, stock('star', 38), {turn: 16}) + at(0, -78, stock('star', 50)) +
    at(0, 59, button(250, 92, 'green', at(-70, 0, glyph('play', 40, 'green')) + at(24, -2, lettering('PLAY', 48, {edge: 'green'})))));

export default [
  picture('Tile_LS_Title.png', [720, 280], title, {narrow: narrow.plain}),
  picture('Tile_LS_Play.png', [282.5, 210], play, {narrow: narrow.plain}),
];
