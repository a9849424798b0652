// The pillow popup: old stuffing out, new stuffing in, nine pins.
import {at, part, series} from '../../look/_kit.mjs';
import {backdrop, cutOut, shadowed, sprite, tinted, within} from '../_rows.mjs';

const tuft = (x, y, scale, colour) => at(x, y, tinted('stuffing-tuft', colour), {scale});
const wad = colour => tuft(-22, 6, 1, colour) + tuft(24, 6, 1, colour) + tuft(0, -10, 1.15, colour);

const specks = `<path d="M-30 8h12M-4-16h12M22 4h10" stroke="var(--mud)" stroke-width="15" opacity=".45"/>
    <path d="M-34 2h0M-12-18h0M8-4h0M30 10h0M-18 14h0M20-14h0M42 0h0" stroke="var(--mud-dark)" stroke-width="5"/>
    <path d="M-26-8q-4-12 4-16M14-24q2-10 10-9M-2 8q8 6 14 2" fill="none" stroke="var(--mud-deep)" stroke-width="1.6"/>`;
const dirtyWad = wad('stone') + specks;
const cleanWad = shadowed(wad('white-light'));

const pillow = at(595, 299, part('sofa-pillow'));
const onSlit = body => at(599, 304, body);
const slit = paint => `<use href="#pillow-slit" ${paint}/>`;
const frayed = `<path d="M-72-24l-3-10M-30-31l3-9M34-24l5-11M76-16l7-8M-58 27l-4 9M8 25l2 11M70 24l6 8" stroke="var(--pink-light)" stroke-width="2.5"/>`;
const edge = 'stroke="var(--pink-deep)" stroke-width="4"';

const filling = series(7, i => tuft(i * 32 - 128, i % 2 ? -7 : 7, 1.2, 'white-light')).join('');
const filledSlit = slit('fill="var(--white)"') + within(slit(''), filling) + slit(`fill="none" ${edge}`);

const bowl = (name, colour, content = '') =>
    sprite(name, [140, 120], at(0, -3, tinted('bowl-back', colour) + at(0, -8, content) + tinted('bowl-front', colour)));

// The first pin is also the one under the finger, so it goes in the middle and the rest work outwards.
const pinHeads = ['yellow', 'blue', 'green', 'purple', 'orange', 'teal', 'red', 'lime', 'sky-dark'];
const pinPlace = n => (n % 2 ? 1 : -1) * Math.floor(n / 2);
const pin = n => tinted('sewing-pin', pinHeads[n - 1]);

// The cloth is drawn together as far as the pins reach.
function pinned(count) {
  const reach = n => Math.abs(pinPlace(n)) === 4 ? 142 : Math.abs(pinPlace(n)) * 27;
  const [left, right] = [reach(count - count % 2), reach(count - 1 + count % 2)];
  const seam = `<path d="M-130 0${'q6.5-4 13 0t13 0'.repeat(10)}" fill="none" stroke="var(--pink-deep)" stroke-width="3"/>`;
  const closed = within(`<rect x="${599 - left}" y="258" width="${left + right}" height="92"/>`, pillow + onSlit(seam));
  return closed + onSlit(series(count, n => at(pinPlace(n) * 27, 0, pin(n))).join(''));
}

const cushion = taken => at(0, 34, series(9, n =>
    n > taken ? at(0, 14, at(0, -44 - n % 2 * 8, pin(n), {scale: 0.8}), {turn: pinPlace(n) * 12.5}) : '').join('') +
    part('pin-cushion'));

export default [
  backdrop('PA1_Pillow_Big.png', [524, 468],
         `${part('bedroom-wall')}${part('sofa-close-up')}<ellipse cx="601" cy="436" rx="250" ry="34" fill="url(#shade)"/>${pillow}`),
  cutOut('PA1_Pillow_Crack_1.png', [525, 491], [284, 136], onSlit(slit(`fill="var(--walnut-deep)" ${edge}`) + frayed)),
  cutOut('PA1_Pillow_Crack_2.png', [518, 478], [222, 110],
         at(548, 300, dirtyWad, {scale: 0.95}) + at(640, 300, dirtyWad, {scale: 0.9, turn: 8}) + at(594, 292, dirtyWad, {scale: 1.2})),
  cutOut('PA1_Pillow_Crack_3.png', [517, 470], [300, 90], onSlit(filledSlit)),
  sprite('PA1_Move_Cottern_Dirty.png', [136, 84], at(0, 4, shadowed(dirtyWad), {scale: 1.1})),
  sprite('PA1_Move_Cottern_Clean.png', [136, 84], at(0, 4, cleanWad, {scale: 1.1})),
  bowl('PA1_Dirty_Bowl_1.png', 'orange'),
  bowl('PA1_Dirty_Bowl_2.png', 'orange', dirtyWad),
  bowl('PA1_Clean_Bowl_1.png', 'blue'),
  bowl('PA1_Clean_Bowl_2.png', 'blue', cleanWad),
  // Small enough, pins and all, to lie on the tray where the game puts it.
  series(10, i => sprite(`PA1_Pin_Tool_${i}.png`, [120, 102], at(0, -6, cushion(i - 1), {scale: 0.7}))),
  series(9, n => cutOut(`PA1_Pin_Move_Tool_${n}.png`, [527, 464], [n === 1 ? 34 : 300, 104], pinned(n))),
];
