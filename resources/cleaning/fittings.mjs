// What all rooms and task popups share: the dustbin, the tool panel, frames, foam and some dirt.
import {at, chance, narrow, panel, part, picture, series, slab} from '../look/_kit.mjs';
import {trayRise} from './_rows.mjs';
import {cobweb, dirt, dustHeap} from './_dirt.mjs';

const inRoom = {narrow: narrow.roomInterface};
const inPopup = {narrow: narrow.popup};

// A heap of soap suds, about 2.6 times `radius` wide.
function foam(seed, radius) {
  const roll = chance(seed);
  const ring = (count, reach, low, high) => series(count, i => {
    const angle = (i + roll(-0.2, 0.2)) * 2 * Math.PI / count;
    return [Math.cos(angle) * reach * radius, Math.sin(angle) * reach * radius * 0.72, roll(low, high) * radius];
  });
  const balls = [...ring(10, 0.9, 0.27, 0.42), ...ring(5, 0.42, 0.38, 0.5)].sort((a, b) => a[1] - b[1]);
  const draw = paint => balls.map(([x, y, r]) => `<circle cx="${x}" cy="${y}" r="${r}" ${paint}/>`).join('');
  return draw('fill="var(--sky-dark)" stroke="var(--sky-dark)" stroke-width="3"') + draw('fill="url(#white-ball)"') +
      ring(4, 0.85, 0.14, 0.27).map(([x, y, r]) => at(x, y, part('bubble'), {scale: r / 20})).join('');
}

// The tool icons sit on the five wells.
const well = y => at(0, 267.5 - y,
    slab(100, 74, 24, 'fill="var(--blue-light)"', 2) + slab(100, 74, 24, 'fill="var(--blue-deep)"', -1) +
    slab(96, 70, 22, 'fill="var(--cream-dark)"', -0.5) + slab(96, 65, 22, 'fill="url(#cream-pale)"', 2));

const toolPanel =
    slab(136, 462, 41, 'fill="var(--shadow)" opacity=".25"', 14) + slab(134, 467, 40, 'fill="var(--cream-light)"', 3.5) +
    slab(126, 452, 36, 'fill="var(--blue-deep)"', 7) + slab(126, 452, 36, 'fill="url(#blue-across)"') +
    slab(118, 444, 32, 'fill="none" stroke="var(--white-light)" stroke-width="2" opacity=".4"') +
    [427, 347, 266, 187, 109].map(well).join('') +
    `<circle cy="211" r="5.5" fill="url(#yellow-ball)" stroke="var(--blue-deep)" stroke-width="1.5"/>` +
    at(-30, -223, foam(4, 22)) + at(30, -222, foam(6, 21)) + at(0, -230, foam(5, 26)) +
    at(46, -254, part('bubble'), {scale: 0.45});

const dots = `<pattern id="dots" width="44" height="44" patternUnits="userSpaceOnUse">
    <circle cx="11" cy="11" r="4" fill="var(--cream-dark)"/><circle cx="33" cy="33" r="4" fill="var(--cream-dark)"/></pattern>`;

// A popup's tray covers the frame's lower rim and stands a little left of the frame's middle (the game
// puts it at x 510 and the frame at 515), so the lower studs sit out in the side rims, level with the
// tray's rounded corners, where both show whole and alike beside it and beside the pictures.
const frame = panel(727, 400, 'wood', {lowStuds: [351, 154]});

// The tray that holds a popup's tools. It reaches higher above the game's point than below it, over
// the frame's lower rim, so that the tools that the game puts high still lie on it. The pictures in
// the frame leave its outline, as `_rows.mjs` draws it, open.
const tray = (name, rim, lining) => picture(name, [682, 130 + 2 * trayRise], at(0, -trayRise / 2,
    slab(680, 120 + trayRise, 44, `fill="var(--${rim}-deep)"`, 4) +
    slab(680, 120 + trayRise, 44, `fill="url(#${rim}-down)"`, -4) +
    slab(671, 112 + trayRise, 40, 'fill="none" stroke="var(--white-light)" stroke-width="2.5" opacity=".4"', -4) +
    slab(654, 98 + trayRise, 34, `fill="var(--${lining}-deep)"`, -4) +
    slab(650, 90 + trayRise, 32, `fill="url(#${lining}-pale)"`, -1.5) +
    slab(634, 76 + trayRise, 26, `fill="none" stroke="var(--${lining}-dark)" stroke-width="2" stroke-dasharray="8 8"`, -1.5)),
    inPopup);

export default [
  picture('PA_Dustbin.png', [184, 180], part('bin-front'), inRoom),
  picture('PA_Dustbin_Back.png', [184, 270], part('bin-back'), inRoom),
  picture('PA_Panel.png', [143, 535], toolPanel, inRoom),
  picture('Common_Popup.png', [727, 400], frame + dots + slab(674, 336, 28, 'fill="url(#dots)" opacity=".3"'), inPopup),
  tray('Common_Panel.png', 'teal', 'mint'),
  tray('Common_Panel2.png', 'purple', 'lilac'),
  series(3, i => picture(`PA4_Cage_Bubble_${i}.png`, [160, 130], foam(i, 40 + 3 * i), {...inPopup, trim: true})),
  series(3, i => dirt(`PA1_Jali_Dust_${i}.png`, cobweb(i, [128, 112, 104][i - 1], {spider: i !== 2}))),
  dirt('PA1_Floor_Dust.png', dustHeap(1, 72)),
];
