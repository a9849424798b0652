// The level screen: a card for each place, and the purse.
import {at, button, glyph, lettering, panel, part, picture, ribbon, slab, stock} from '../look/_kit.mjs';
import {coin, progressBar} from './_pieces.mjs';

// Each place's name, its frame and ribbon, and the thing that the magnifying glass has found there.
const places = [
  ['Playroom', 'orange', 'blue', 'teddy-bear'],
  ['Kitchen', 'teal', 'red', 'cupcake'],
  ['Farm', 'green', 'orange', 'rooster'],
  ['Snowy Village', 'purple', 'pink', 'snowman-without-snow'],
  ['Sunken Ship', 'blue', 'purple', 'tropical-fish'],
];

const glass = thing => `<path d="M44 44L62 62" stroke="var(--yellow-deep)" stroke-width="16"/>
  <path d="M64 64L94 94" stroke="var(--red-deep)" stroke-width="27"/><path d="M64 62L94 92" stroke="var(--red)" stroke-width="21"/>
  <circle cy="3" r="68" fill="none" stroke="var(--yellow-deep)" stroke-width="15"/>
  <circle r="68" fill="url(#sky-ball)" stroke="url(#yellow-down)" stroke-width="13"/>${stock(thing, 94)}
  <path d="M-54-8A55 55 0 0 1-22-50" fill="none" stroke="var(--white-light)" stroke-width="6" opacity=".85"/>`;

// The game lays the progress bar under the ribbon and the play button over the lower edge.
function card([name, frame, heading, thing], index) {
  const view = paint => slab(572, 360, 22, paint, 26);
  return picture(`LS_Lvl_${index + 1}.png`, [646, 560], at(0, 4, panel(646, 516, frame)) +
      `<clipPath id="view">${view('')}</clipPath>
       <g clip-path="url(#view)">${at(-301, -154.5, part(`place-${index + 1}`), {scale: 0.47})}</g>` +
      view(`fill="none" stroke="var(--${frame}-deep)" stroke-width="4"`) +
      at(0, -246, ribbon(440, name, 40, heading)) + `<g filter="url(#drop)">${at(204, 128, glass(thing))}</g>`);
}

const plus = '<path d="M-8 0H8M0-8V8" stroke="var(--white-light)" stroke-width="6"/>';

// The game writes the balance between the coin and the plus.
const purse = at(6, 0, slab(186, 54, 27, 'fill="var(--cream-deep)"', 2) + slab(186, 54, 27, 'fill="var(--cream-light)"', -1) +
    slab(177, 45, 22.5, 'fill="url(#navy-rich)"', -1)) + coin(-72, 0, 56) + at(73, -1, button(42, 42, 'green', plus));

export default [
  places.map(card),
  picture('HO_CoinBtn.png', [200, 72], purse),
  picture('HO_LS_Play.png', [220, 88], button(220, 88, 'green',
      at(-60, 0, glyph('play', 36, 'green')) + at(22, -1, lettering('PLAY', 44, {edge: 'green'})))),
  progressBar('HO_LS_Star_ProgressBG.png', 'HO_LS_Star_Progress.png', 380, 22),
];
