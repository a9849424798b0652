// The cleaning tools, in the hand and on the panel.
//
// A tool in the hand is drawn around its anchor, with its working end where the room puts the rub
// marker. The room's x offsets are 1.42 times as long here.
import {at, narrow, part, picture} from '../look/_kit.mjs';
import {shadowed, tinted} from './_rows.mjs';

const stretched = (id, length) => `<use href="#${id}" transform="scale(1 ${length / 100})"/>`;
const handle = (length, material) => stretched('tool-shaft', length) + at(0, 4 - length, tinted('tool-grip', material));

const held = (name, size, centre, body) => picture(name, size, shadowed(body), {narrow: narrow.roomInterface, centre});
const standing = (name, [width, height], body) => held(name, [width, height], [0, -height / 2], body);
const icon = (name, body, width = 88) => held(name, [width, 74], [0, 0], body);

const broom = length => at(0, -66, handle(length, 'red')) + part('tool-broom-head');
const brush = length => at(0, -44, handle(length, 'green')) + part('tool-brush-head');
const duster = length => at(0, 46, handle(length, 'teal'), {turn: 180}) + part('tool-duster-head');
const vacuum = pipe =>
    at(3, -20, stretched('tool-vacuum-pipe', pipe + 6) + at(0, -52 - pipe, part('tool-vacuum-body')), {turn: 24}) +
    part('tool-vacuum-mouth');

function shears(opening) {
  const half = at(0, 0, part('tool-shear'), {turn: -opening});
  return `${half}<g transform="scale(-1 1)">${half}</g>
          <circle r="7" fill="url(#yellow-ball)" stroke="var(--yellow-deep)" stroke-width="2"/>`;
}

// Air rushing into the vacuum cleaner's mouth.
const draught = reach => [-1, -0.4, 0.4, 1].map(side =>
    `<path d="M${side * 30} 19l${side * reach} ${reach}" stroke="var(--sky-deep)" stroke-width="5.5" opacity=".5"/>
     <path d="M${side * 30} 19l${side * reach} ${reach}" stroke="#fff" stroke-width="3"/>`).join('');

// The rooms' spray also lies on a popup's tray, centred, so its picture is short, with a clear strip
// above the drawing. The mist starts at (51.5, 73) of the picture, which is 64 x 90 in the room, and
// blows 70 degrees up from the right, onto what the rub marker is over.
const spray = (name, material) => standing(name, [72.7, 90], tinted('tool-spray-short', material));

export default [
  standing('PA1_Use_Tool_1.png', [130, 154], at(0, -105, part('tool-cloth') + part('tool-glove'))),
  held('PA1_Use_Tool_2.png', [220, 320], [0, 0], at(-53, 112, broom(160), {turn: 25})),
  held('PA1_Use_Tool_3.png', [190, 250], [0, 0], at(-43, 90, vacuum(50) + draught(12))),
  held('PA1_Vaccume_2.png', [190, 250], [0, 0], at(-43, 90, at(0, 0, vacuum(50), {turn: 1.5}) + draught(5))),
  held('PA1_Use_Tool_4.png', [160, 166], [-80, -83], at(-92, -105, duster(40), {turn: -41})),
  held('PA1_Use_Tool_5.png', [150, 264], [0, 0], at(14, 100, brush(70), {turn: -8})),
  spray('PA3_UseTool_4.png', 'teal'),
  // The popups' spray lies on their tray, which the game puts just under it, so it is drawn small. Its
  // mist starts at (39, 68) of its picture.
  held('PA4_Cage_PnlTool_1.png', [60, 84], [0, 0], at(1, 42, tinted('tool-spray', 'lime'), {scale: 0.46})),
  standing('PA4_UseTool_4_1.png', [170, 244], at(0, -134, shears(19))),
  standing('PA4_UseTool_4_2.png', [170, 244], at(0, -134, shears(4))),
  // What was swept up collects around (58, 53) of the picture, which is 140 x 230.
  held('PA1_Tool_Supdi.png', [159, 230], [13.6, -62], part('tool-dustpan')),

  icon('PA1_Panel_Tool_1.png', at(0, -1, part('tool-folded-cloth'), {turn: -8, scale: 0.7})),
  icon('PA1_Panel_Tool_2.png', at(-17, 12, broom(18), {turn: 50, scale: 0.52})),
  icon('PA1_Panel_Tool_3.png', at(-15, 26, vacuum(2), {turn: 6, scale: 0.47})),
  icon('PA1_Panel_Tool_4.png', at(-11, -7, duster(8), {turn: -52, scale: 0.57})),
  icon('PA1_Panel_Tool_5.png', at(-5, 14, brush(4), {turn: 24, scale: 0.56})),
  icon('PA3_PnlTool_4.png', at(-5, 28, tinted('tool-spray-short', 'teal'), {turn: 10, scale: 0.84}), 80),
  icon('PA4_PnlTool_4_1.png', at(3, -5, shears(17), {turn: 55, scale: 0.31})),
  held('PA3_Fridge_PnlTool_1.png', [112, 80], [0, 0], part('tool-folded-cloth')),
];
