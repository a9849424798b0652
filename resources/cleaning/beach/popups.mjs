// The two close-ups of the beach: mending the sign, and washing and pumping up the dinghy.
import {at, narrow, part, picture, series, slab} from '../../look/_kit.mjs';
import {mud, splat} from '../_dirt.mjs';
import {backdrop, cutOut, placed, shadowed, sprite, within} from '../_rows.mjs';
import {dinghy, valve} from './_dinghy.mjs';

const shore = at(585, 294, part('beach-shore'), {scale: 1.01});

const signPlace = [516, 457];
const gap = at(0, -86, slab(392, 70, 8, `fill="var(--white-light)" fill-opacity=".35" stroke="var(--white-light)"
    stroke-width="3" stroke-dasharray="10 10" transform="rotate(-2.8)"`));
const hole = `<circle r="11" fill="var(--yellow-light)"/><circle r="8" fill="var(--orange-deep)"/>
    <circle cy="1" r="5.5" fill="var(--walnut-deep)"/>`;
// A nail in a hole at the origin, with so much of its length still showing.
const nail = showing => showing === 0 ? at(0, 0, part('tool-nail-head'), {scale: 1.4})
    : within('<rect x="-20" y="-60" width="40" height="64"/>', at(0, 56 - showing, part('tool-nail')));

const boardPopup = [
  backdrop('PA5_Board_Big_1.png', signPlace, shore + placed(signPlace, gap + part('beach-sign') + part('beach-sign-splinters'))),
  sprite('PA5_Board_Part.png', [420, 124], at(0, 76, part('beach-sign-top'))),
  sprite('PA5_Board_Nail_Hole.png', [56, 56], hole),
  sprite('PA5_Nail_Ani_1.png', [40, 108], shadowed(at(0, 4, part('tool-nail')))),
  [34, 18, 0].map((showing, i) => sprite(`PA5_Nail_Ani_${i + 2}.png`, [40, 108], shadowed(nail(showing)))),
  sprite('PA5_Board_Pnl_1.png', [200, 70], shadowed(at(0, 40, part('beach-sign-top'), {scale: 0.46}))),
  sprite('PA5_Board_Pnl_2.png', [90, 84], shadowed(
      at(-12, 24, part('tool-nail'), {turn: -14, scale: 1.15}) + at(12, 24, part('tool-nail'), {turn: 16, scale: 1.15}))),
  // Held by its butt, with the head over the nail.
  sprite('PA5_Board_Pnl_3.png', [150, 90], shadowed(`<g transform="translate(-51 0) rotate(-90) scale(.8 1)">${part('tool-hammer')}</g>`)),
];

const boatPlace = [516, 468];
const onBoat = body => placed(boatPlace, body);

// The soft stretch of tube, with what shows behind it, covers the firm one of the big picture.
const softTube = sag => `<filter id="feather"><feGaussianBlur stdDeviation="2"/></filter>
    <mask id="stretch">${onBoat('<rect x="-6" y="0" width="236" height="128" fill="#fff" filter="url(#feather)"/>')}</mask>
    <g mask="url(#stretch)">${shore}${onBoat(dinghy(sag))}</g>`;

const muck = spots => onBoat(spots.map(([x, y, size], i) =>
    at(x, y, i % 2 ? splat(i + 60, size, {colour: 'pine', flat: 0.65}) : mud(i + 60, size, {flat: 0.6}))).join(''));

const hose = path => `<g fill="none"><path d="${path}" stroke="var(--slate-deep)" stroke-width="8"/>
    <path d="${path}" stroke="var(--slate-light)" stroke-width="3.5"/></g>`;
const pump = stroke => at(0, -122 - stroke, part('beach-pump-handle')) + part('beach-pump');
const pumpPlace = [659, 428];
const [pumpX, pumpY] = [162, 140];
const pumping = stroke => onBoat(shadowed(
    hose(`M${pumpX} ${pumpY - 20}Q112 140 122 70Q126 14 ${valve[0] + 4} 30Q${valve[0]} 36 ${valve[0]} ${valve[1] - 14}`) + at(pumpX, pumpY, pump(stroke))));

const boatPopup = [
  backdrop('PA5_Boat_Big_1.png', boatPlace, shore + onBoat(dinghy(0))),
  cutOut('PA5_Boat_Dust_1.png', [420, 360], [220, 140], muck([[-128, 80, 110], [-52, 84, 70]])),
  cutOut('PA5_Boat_Dust_2.png', [477, 518], [560, 220],
            muck([[-224, 12, 92], [-116, 18, 74], [-52, -14, 80], [58, -58, 84], [172, -36, 88], [-140, -54, 70]])),
  [1, 0.66, 0.33].map((sag, i) => cutOut(`PA5_Boat_Ani_${i + 1}.png`, [611, 428], [260, 188], softTube(sag))),
  // Laid down on the tray, which it would overtop standing; it stands up on the boat.
  picture('PA5_Boat_PnlTool_1.png', [200, 200], shadowed(
      at(0, 0, at(0, 56, hose('M-10-6Q-32-8-30-40T-24-92') + pump(0)), {turn: -90, scale: 0.66})),
          {narrow: narrow.popup, trim: true}),
  series(4, i => cutOut(`PA5_Tool_Ani_${i}.png`, pumpPlace, [170, 210], pumping([44, 22, 0, 22][i - 1]))),
];

export default [boardPopup, boatPopup];
