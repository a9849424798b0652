// The popup that ends a room. Its two buttons stand at (-99, 66) and (99, 66) of the board.
import {at, chance, lettering, narrow, panel, part, picture, ribbon, roundButton, series, slab, stock} from '../look/_kit.mjs';

const inRoom = {narrow: narrow.roomPlain};

const starShape = paint => `<path d="M0-50L15-19L48-15L24 9L30 42L0 26L-30 42L-24 9L-48-15L-15-19Z" ${paint}/>`;
const star = at(0, 5, starShape('fill="var(--orange-deep)" stroke="var(--orange-deep)" stroke-width="19"')) +
    starShape('stroke="var(--orange-dark)" stroke-width="19"') +
    starShape('fill="url(#yellow-ball)" stroke="var(--yellow)" stroke-width="12"') +
    '<path d="M-34-11L-11-14L-1-35" fill="none" stroke="#fff" stroke-width="6" opacity=".8"/>';

const roll = chance(7);
const confetti = series(44, i => {
  const [angle, reach] = [i * 2 * Math.PI / 44, roll(0.86, 1)];
  const paint = `fill="var(--${['red', 'yellow', 'teal', 'pink', 'lime', 'purple', 'blue'][i % 7]})"`;
  return at(Math.cos(angle) * 440 * reach, Math.sin(angle) * 320 * reach - 14,
            i % 3 ? slab(22, 10, 3, paint) : `<circle r="7" ${paint}/>`, {turn: roll(0, 180)});
}).join('');

const caption = (x, y, size, text) =>
    `<text x="${x}" y="${y}" font-size="${size}" text-anchor="middle" fill="var(--walnut)">${text}</text>`;

const board = confetti + '<ellipse cy="-210" rx="280" ry="140" fill="url(#glow)"/>' + at(0, 46, panel(560, 400)) +
    at(-128, -232, star, {turn: -16, scale: 0.95}) + at(128, -232, star, {turn: 16, scale: 0.95}) + at(0, -262, star, {scale: 1.25}) +
    at(0, -138, ribbon(660, 'Well done!', 60)) + at(0, -50, lettering('Sparkling clean!', 44, {edge: 'teal'})) +
    caption(-99, 180, 32, 'Again') + caption(99, 180, 32, 'Rooms') +
    at(-196, -52, stock('sparkles', 42)) + at(196, -52, stock('sparkles', 42)) +
    at(-268, 252, part('duck-in-tub'), {scale: 0.62}) +
    at(270, 254, '<use href="#tool-spray" color="var(--teal)" transform="scale(-.86 .86) rotate(-8)"/>') +
    [[-304, 70, 1], [-282, 20, 0.6], [306, 60, 0.8]].map(([x, y, scale]) => at(x, y, part('bubble'), {scale})).join('');

export default [
  picture('LCS_Popup.png', [920, 710], board, inRoom),
  roundButton('LCS_Replay.png', 150, 'orange', 'replay', inRoom),
  roundButton('LCS_LevelScreen.png', 150, 'green', 'home', inRoom),
];
