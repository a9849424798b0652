// The main menu, and the buttons and overlays that every mode shares.
import {at, button, glyph, lettering, picture, roundButton, slab} from '../look/_kit.mjs';
import {logo} from './_logo.mjs';

const strike = `<path d="M-24-24L24 24" stroke="var(--white-light)" stroke-width="12"/>
                <path d="M-24-24L24 24" stroke="var(--red)" stroke-width="7"/>`;

const toggle = (name, sign, material) => [
  roundButton(`MS_${name}_On.png`, 88, material, sign),
  picture(`MS_${name}_Off.png`, [88, 88], button(88, 88, 'steel', glyph(sign, 46, 'steel') + strike)),
];

export default [
  picture('MS_Title.png', [630, 230], logo),
  picture('MS_Play.png', [270, 116], button(270, 116, 'green',
      at(-76, 0, glyph('play', 48, 'green')) + at(28, -2, lettering('PLAY', 56, {edge: 'green'})))),
  toggle('Music', 'music', 'pink'),
  toggle('Sound', 'sound', 'blue'),
  roundButton('LS_Back.png', 84, 'orange', 'back'),
  roundButton('HO_BackBtn.png', 84, 'orange', 'back'),
  roundButton('LCS_Close.png', 76, 'red', 'close'),
  picture('blackBg.png', [1280, 768], slab(1280, 768, 0, 'fill="#000"')),
  picture('MoveDummy.png', [60, 60], slab(60, 60, 0, 'fill="#fff"')),
];
