// The cupboard popup: grime to wipe off and two drawer fronts to nail back.
import {at, blob, chance, part, series} from '../../look/_kit.mjs';
import {smear} from '../_dirt.mjs';
import {backdrop, shadowed, sprite} from '../_rows.mjs';

const drawer = part('cupboard-drawer');
const front = (number, body) => sprite(`PA3_Kabat_Part_${number}.png`, [316, 100], body);

// A front that hangs by one end; `side` is 1 when the right end is loose and -1 for the left.
function hanging(side) {
  const splits = `<path d="M150-6L128 0L118-8L96 2L80-3M128 0L116 10L100 14" fill="none" stroke="var(--walnut-deep)" stroke-width="2.5"/>`;
  return `<g transform="scale(${side} 1)">${at(0, 2, drawer + splits + at(120, 6, part('tool-nail'), {turn: 10, scale: 0.85}), {turn: 4.5})}</g>`;
}

const roll = chance(7);
const film = series(16, i => at(((i - 1) % 4) * 78 - 117, Math.floor((i - 1) / 4) * 58 - 87,
    `<path d="${blob(roll, 58, 44)}" fill="var(--mud)" opacity=".3"/>`)).join('');
const specks = series(70, () =>
    `<circle cx="${roll(-150, 150)}" cy="${roll(-115, 115)}" r="${roll(1, 3.4)}" fill="var(--mud-deep)" opacity=".55"/>`).join('');
const smears = [[-92, -66], [64, -50], [-50, 14], [98, 50], [8, 80]].map(([x, y], i) =>
    at(x, y, smear(i + 60, 96, {flat: 0.7, handprint: i % 2 === 1}))).join('');

export default [
  backdrop('PA3_Kabat_Big.png', [487, 464], part('kitchen-wall') + part('cupboard-carcass')),
  front(1, hanging(1)),
  front(2, drawer),
  front(3, hanging(-1)),
  front(4, drawer),
  sprite('PA3_Kabat_Dust_2.png', [350, 270], film + specks),
  sprite('PA3_Kabat_Dust_1.png', [320, 250], smears),
  sprite('PA3_Kabat_Pnl_2.png', [140, 94], shadowed(at(-46, 0, part('tool-hammer'), {turn: -90, scale: 0.88}))),
];
