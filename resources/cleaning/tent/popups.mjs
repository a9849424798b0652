// The two close-ups of the camp: packing the tool box, and sewing up the tent.
import {at, narrow, part, picture, series} from '../../look/_kit.mjs';
import {backdrop, cutOut, placed, shadowed, sprite} from '../_rows.mjs';
import {seam, stitchCount, tent} from './_tear.mjs';

const scenery = id => at(585, 294, part(id), {scale: 1.01});

// On the tray the long tools lie slanted, the higher the game sets one the flatter, so that each
// stays below the tray's top edge and clear of its neighbours.
const tools = [
  {id: 'saw', place: [368, 469], size: [84, 216], inBox: {}, onTray: {turn: 42, scale: 0.56}},
  {id: 'pliers', place: [490, 536], size: [148, 86], inBox: {turn: -90}, onTray: {turn: 45, scale: 0.68}},
  {id: 'tape', place: [614, 533], size: [130, 100], inBox: {}, onTray: {scale: 0.8}},
  {id: 'spanner', place: [508, 416], size: [160, 72], inBox: {turn: -90, scale: 0.92}, onTray: {turn: 50, scale: 0.66}},
  {id: 'screwdriver', place: [645, 410], size: [150, 72], inBox: {turn: -90, scale: 0.92}, onTray: {turn: 66, scale: 0.76}},
];
const posed = (id, pose) => at(0, 0, part(`camp-${id}`), pose);

const boxPlace = [513, 474];
// Each hollow is dark, with pale marks inside its edge that only a tool lying in it hides.
const hollows = tools.map(({id, place, inBox}, i) => placed(place, `
    <g filter="url(#camp-hollow)">${posed(id, inBox)}</g>
    <mask id="camp-hollow-floor-${i}"><g filter="url(#camp-hollow-floor)">${posed(id, inBox)}</g></mask>
    <rect x="-120" y="-120" width="240" height="240" fill="url(#camp-hollow-stripes)"
          mask="url(#camp-hollow-floor-${i})"/>
    <g filter="url(#camp-hollow-edge)">${posed(id, inBox)}</g>`));

const boxPopup = [
  backdrop('PA6_Tent_Box_Big.png', boxPlace,
           scenery('camp-blanket') + placed(boxPlace, part('camp-box-big')) + hollows.join('')),
  tools.map(({id, size, inBox, onTray}, i) => [
    sprite(`PA6_Tent_Box_Arranged_Tool_${i + 1}.png`, size, shadowed(posed(id, inBox))),
    picture(`PA6_Tent_Box_Pnl_Tool_${i + 1}.png`, [220, 220], shadowed(posed(id, onTray)), {narrow: narrow.popup, trim: true}),
  ]),
];

const tearPlace = [425, 533];

const thread = path => `<g fill="none"><path d="${path}" stroke="var(--blue-deep)" stroke-width="6"/>
    <path d="${path}" stroke="var(--blue)" stroke-width="3.4"/></g>`;

const tentPopup = [
  backdrop('PA6_Tent_Big.png', [501, 466], scenery('camp-glade') + placed(tearPlace, tent)),
  series(stitchCount, i => cutOut(`PA6_Tent_Doro_${i}.png`, [437, 524], [210, 130], placed(tearPlace, seam(i)))),
  // The game puts the icon's middle on the tray's top edge, and its picture is what a finger takes,
  // so the spool lies low and long on its side, the needle across its front with the thread through
  // its eye, and the picture's clear border is all above it: that keeps the drawing on the tray.
  picture('PA6_Tent_PnlTool.png', [104, 50], shadowed(
      '<g transform="translate(-2 5.5) scale(0.78 0.44) rotate(90)"><use href="#camp-spool"/></g>' +
      thread('M30 4Q40 -6 28 -2') +
      at(-50, 10, part('camp-needle'), {turn: -8, scale: 0.52})), {narrow: narrow.popup, centre: [-2, 0]}),
  // The point is at the far left, where it runs along the tear while the picture's middle passes beside it.
  sprite('PA6_Tent_MoveTool.png', [390, 170], shadowed(
      at(-188, 0, part('camp-needle'), {turn: -14, scale: 1.15}) + thread('M-4-46Q60-90 96-30T170 10Q196-20 160-30T130 60'))),
];

export default [boxPopup, tentPopup];
