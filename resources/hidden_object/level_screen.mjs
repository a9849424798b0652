// The level screen: a card for each place, and the purse.
import {at, button, glyph, lettering, picture, slab} from '../look/_kit.mjs';
import {coin, progressBar} from './_pieces.mjs';

const plus = '<path d="M-8 0H8M0-8V8" stroke="var(--white-light)" stroke-width="6"/>';

// The game writes the balance between the coin and the plus.
const purse = at(6, 0, slab(186, 54, 27, 'fill="var(--cream-deep)"', 2) + slab(186, 54, 27, 'fill="var(--cream-light)"', -1) +
    slab(177, 45, 22.5, 'fill="url(#navy-rich)"', -1)) + coin(-72, 0, 56) + at(73, -1, button(42, 42, 'green', plus));

export default [
  picture('HO_CoinBtn.png', [200, 72], purse),
  picture('HO_LS_Play.png', [220, 88], button(220, 88, 'green',
      at(-60, 0, glyph('play', 36, 'green')) + at(22, -1, lettering('PLAY', 44, {edge: 'green'})))),
  progressBar('HO_LS_Star_ProgressBG.png', 'HO_LS_Star_Progress.png', 380, 22),
];
