// What lies over the picture while the player searches. All of it keeps below the lowest objects.
import {at, button, glyph, lettering, narrow, panel, picture, slab} from '../look/_kit.mjs';
import {coin, lens, twinkle, words} from './_pieces.mjs';

const plain = {narrow: narrow.plain};

const bulb = `<circle cy="-5" r="21" fill="url(#glow)"/>
  <path d="M-7 11C-7 4-15 2-15-7A15 15 0 0 1 15-7C15 2 7 4 7 11Z" fill="url(#yellow-ball)" stroke="var(--cream-light)" stroke-width="2"/>
  <path d="M-2 11L-5-2L0 1L5-2L2 11" fill="none" stroke="var(--orange-dark)" stroke-width="1.6"/>
  <rect x="-7" y="11" width="14" height="8" rx="3" fill="url(#steel-down)"/>
  <path d="M-21-6h-4M21-6h4M-17-20l-3-3M17-20l3-3" stroke="var(--yellow-light)" stroke-width="2.5"/>`;

const price = slab(56, 22, 11, 'fill="var(--purple-deep)" stroke="var(--cream-light)" stroke-width="2"') +
    coin(-16, 0, 18) + at(8, -1, lettering('50', 18, {edge: 'purple'}));

// The game writes the time into the dark window.
const clock = slab(82, 80, 18, 'fill="var(--cream-deep)"') + slab(82, 77, 18, 'fill="var(--cream-light)"', -1.5) +
    slab(75, 70, 15, 'fill="var(--orange-deep)"', -1.5) + slab(75, 66, 15, 'fill="url(#orange-down)"', -3.5) +
    '<path d="M-37.5-8V-22A15 15 0 0 1-22.5-36.5H22.5A15 15 0 0 1 37.5-22V-8Z" fill="var(--navy-deep)"/>' +
    at(0, 10, glyph('pause', 30, 'orange'));

// A name hangs from the rail by two straps.
const strap = x => at(x, -33, slab(11, 16, 3, 'fill="url(#red-across)"') + '<circle cy="5" r="2.4" fill="var(--yellow-light)"/>');
const nameSlot = slab(322, 58, 20, 'fill="var(--wood-deep)"', 2) + slab(322, 58, 20, 'fill="url(#wood-down)"', -3) +
    slab(308, 45, 14, 'fill="var(--cream-deep)"', -3.5) + slab(308, 42, 14, 'fill="url(#cream-pale)"', -2) + strap(-125) + strap(125);

const finial = x => `<circle cx="${x}" r="7.5" fill="url(#yellow-ball)" stroke="var(--yellow-deep)"/>`;
const rail = slab(1044, 10, 5, 'fill="url(#wood-down)" stroke="var(--wood-deep)"') +
    [-178, 178].map(x => at(x, 0, slab(8, 13, 3, 'fill="url(#yellow-down)" stroke="var(--yellow-deep)"'))).join('') +
    finial(-524) + finial(524);

const crossBar = (name, turn) => picture(name, [76, 76], at(0, 0,
    slab(84, 20, 10, 'fill="var(--white-light)"') + slab(78, 14, 7, 'fill="url(#red-down)"'), {turn}), plain);

const welcome = panel(860, 228, 'teal') + lens(-312, -2, 132) + twinkle(-316, -12, 30) +
    at(72, -44, lettering('Find the hidden things!', 58, {fill: 'url(#yellow-pale)', edge: 'orange'})) +
    words(72, 14, 'Read the names below, then tap each one.', 30) + words(72, 52, 'Pinch to look closer.', 30);

export default [
  picture('HO_HintBtn.png', [82, 80], button(82, 80, 'purple', at(0, -5, bulb), 19) + at(0, 27, price)),
  picture('HO_Back.png', [82, 80], clock),
  picture('HO_Que_Btn.png', [325, 80], nameSlot, plain),
  picture('HO_ProgressBG.png', [1070, 18], rail, plain),
  picture('HO_Progress.png', [1030, 6], slab(1030, 6, 3, 'fill="url(#yellow-down)"'), plain),
  crossBar('HO_Close_1.png', 45),
  crossBar('HO_Close_2.png', -45),
  picture('HO_Border.png', [860, 228], welcome, plain),
];
