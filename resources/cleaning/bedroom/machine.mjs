// The sewing-machine popup: the rug feeds up under the needle while the wheel is held.
import {at, button, lettering, part, series} from '../../look/_kit.mjs';
import {backdrop, cutOut, shadowed, sprite, within} from '../_rows.mjs';

// The rug's picture is 440 x 300 design units, which puts its two children where these say.
const rugSize = [500, 300];
const ripAt = [456, 416];
const seamAt = [442, 415];
const onRip = body => at(518, 352, body);
const rug = onRip(part('round-rug'));

const rip = `<use href="#rug-rip" fill="var(--walnut-deep)" stroke="var(--pink-deep)" stroke-width="3"/>
    <path d="M8-38l-7 3M16-14l-10 1M17 12l-10-3M-16 14l9 2M-17-12l9 3M-6 28l7-1" stroke="var(--cream-light)" stroke-width="1.8"/>`;

function sewn(stitches) {
  const length = stitches * 102 / 19;
  const zigzag = `M0-51${series(stitches, n => `L${n % 2 ? 10 : -10} ${n * 102 / 19 - 51}`).join('')}`;
  return within(`<rect x="494" y="294" width="48" height="${length + 13}"/>`, rug) +
      onRip(`<path d="M0-51v${length}" stroke="var(--pink-deep)" stroke-width="2.5"/>
             <path d="${zigzag}" fill="none" stroke="var(--orange-deep)" stroke-width="4.5"/>
             <path d="${zigzag}" fill="none" stroke="var(--yellow)" stroke-width="2.6"/>`);
}

const machine = lift => at(0, -lift, part('machine-needle')) + part('sewing-machine');

// The hand wheel, whose hub is the button that runs the machine.
function wheel(turn, hub) {
  const grips = `<circle r="55" fill="none" stroke="var(--steel-deep)" stroke-width="9" stroke-dasharray="4 13.28" stroke-linecap="butt"/>`;
  return shadowed(`<circle r="61" fill="url(#steel-ball)" stroke="var(--steel-deep)" stroke-width="2"/>${at(0, 0, grips, {turn})}`) + hub;
}
const hub = material => button(96, 96, material, lettering('HOLD', 26, {edge: material}));
const whirl = `<path d="M-20-65A68 68 0 0 1 52-44M65 20A68 68 0 0 1 10 67" fill="none" stroke="var(--white-light)" stroke-width="4"/>`;

export default [
  backdrop('PA1_Machine_BackPart.png', [583, 479], part('sewing-table'), {overTray: false}),
  cutOut('PA1_Machine_Carpet.png', [445, 413], rugSize, rug),
  cutOut('PA1_Machine_Carpet_Crack.png', ripAt, [44, 112], onRip(rip)),
  series(19, n => cutOut(`PA1_Machine_Doro_${n}.png`, seamAt, [84, 124], sewn(n))),
  [10, 0].map((lift, i) => cutOut(`PA1_Machine_UpPart_${i + 1}.png`, [484, 554], [450, 310], machine(lift))),
  sprite('PA1_Machine_Handle_4.png', [144, 144], wheel(0, hub('red'))),
  sprite('PA1_Machine_Handle_1.png', [144, 144], wheel(9, at(0, 0, hub('green'), {scale: 0.92})) + whirl),
];
