// The pool's three popups: patching the swim ring, mending the speaker and making a burger.
import {at, narrow, part, picture, series} from '../../look/_kit.mjs';
import {smear, splat} from '../_dirt.mjs';
import {backdrop, shadowed, sprite, thing} from '../_rows.mjs';

const tubeDirt = `<g clip-path="url(#tube-clip)"><use href="#tube-shape" fill="var(--mud)" opacity=".38"/>
    ${at(-134, -24, smear(1, 124))}${at(128, 40, splat(2, 116, {colour: 'mud'}))}${at(-124, 72, splat(4, 76, {colour: 'mud'}))}
    ${at(-10, -106, smear(6, 120, {colour: 'pine', flat: 0.55, handprint: false}))}${at(104, -84, smear(5, 84))}</g>`;
const wide = body => `<g transform="scale(1.06 1)">${body}</g>`;
// A tool on a popup's tray, trimmed to its drawing.
const onTray = (name, body, pose) =>
    picture(name, [300, 300], shadowed(at(0, 0, body, pose)), {narrow: narrow.popup, trim: true});

const tube = [
  backdrop('PA7_Tube_Big.png', [520, 470], part('tube-backdrop') + at(591, 298, wide(part('pool-tube')))),
  sprite('PA7_Tube_Dust.png', [424, 300], wide(tubeDirt)),
  sprite('PA7_Tube_Glue_1.png', [210, 60], part('tube-rip')),
  sprite('PA7_Tube_Glue_2.png', [210, 60], part('tube-glue-line')),
  sprite('PA7_Tube_TapBig.png', [272, 68], shadowed(at(0, 2, part('tube-tape')))),
  thing('PA7_Tube_Pnl_Tool_1.png', part('tool-folded-cloth'), {turn: -6, scale: 1.1}),
  // The game sets the glue high on the tray, so it lies there on its side.
  onTray('PA7_Tube_Pnl_Tool_2.png', part('tube-glue'), {turn: -90, scale: 0.85}),
  onTray('PA7_Tube_Pnl_Tool_3.png', part('tube-tape-roll'), {scale: 0.92}),
  // Tipped so that its nozzle runs along the rip.
  sprite('PA7_Tube_Pnl_Tool_4.png', [140, 132], shadowed(at(0, 0, part('tube-glue'), {turn: -130}))),
];

// A screw rises towards the screwdriver, which comes from the lower left.
function screw(frame) {
  const rise = (frame - 1) * 11;
  const thread = `<path d="M0 0V${rise}" stroke="var(--yellow-deep)" stroke-width="13"/>
      <path d="M0-2V${rise}" stroke="var(--yellow)" stroke-width="15" stroke-dasharray="3 2.5" stroke-linecap="butt"/>`;
  return shadowed(at(0, 0, thread + at(0, rise, part('speaker-screw-head'), {turn: frame * 30}), {turn: 35}));
}

// The grooves of the handle show it turning.
const screwdriver = grooves => part('speaker-screwdriver') +
    grooves.map(x => `<path d="M${x} 28V54" stroke="var(--yellow)" stroke-width="6"/>`).join('');

const speaker = [
  backdrop('PA7_Speaker_Part_1.png', [515, 466], part('speaker-backdrop')),
  thing('PA7_Speaker_Tool_0.png', screwdriver([-7, 7]), {turn: 56}),
  [[-7, 7], [-13, 0, 13]].map((grooves, i) =>
      sprite(`PA7_Speaker_Tool_${i + 1}.png`, [104, 132], shadowed(at(0, 0, screwdriver(grooves), {turn: 35})))),
  // Centred on the cone, so that its ears stay on the screws.
  sprite('PA7_Speaker_Tool_3.png', [190, 80], shadowed(part('speaker-old-cone'))),
  sprite('PA7_Speaker_Tool_4.png', [190, 80], shadowed(part('speaker-new-cone'))),
  series(2, which => series(3, frame => sprite(`PA7_Speaker_Screw_${which}_${frame}.png`, [62, 74], screw(frame)))),
];

const layers = [
  at(0, 58, part('burger-plate')) + at(0, 46, part('burger-heel')),
  at(0, 24, part('burger-patty'), {scale: 1.22}),
  at(0, 0, part('burger-salad')),
  at(0, -48, part('burger-crown')) + at(0, -84, part('burger-flag')),
];
const served = (body, scale) => at(0, 18, part('burger-plate'), {scale: 0.62}) + at(0, 0, body, {scale});

const burger = [
  backdrop('PA7_Burger_Stove.png', [394, 402], part('burger-backdrop')),
  sprite('PA7_Burger_Pan.png', [400, 116], part('burger-pan')),
  // The cooked patty is tapped, so its steam stays low: the picture reaches no further above the
  // patty's middle than below it.
  sprite('PA7_Burger_Tikki_1.png', [140, 80], part('burger-raw')),
  sprite('PA7_Burger_Tikki_2.png', [140, 80],
         part('burger-patty') + `<use href="#burger-steam" transform="translate(0 13) scale(1 .6)"/>`),
  series(4, count => sprite(`PA7_Burger_Texture_${count}.png`, [284, 264], layers.slice(0, count).join(''))),
  onTray('PA7_Burger_Tool_1.png', served(at(0, 12, part('burger-raw')) + at(3, -8, part('burger-raw')), 0.8)),
  thing('PA7_Burger_Tool_2.png', served(part('burger-salad'), 0.74)),
  thing('PA7_Burger_Tool_3.png', served(part('burger-crown'), 0.72)),
];

export default [tube, speaker, burger];
