// The desktop's question before quitting.
import {at, button, lettering, panel, picture, ribbon, stock} from '../look/_kit.mjs';

const answer = (name, text, material) =>
    picture(name, [260, 92], button(260, 92, material, lettering(text, 42, {edge: material})));

export default [
  picture('Exit_Popup.png', [700, 470],
      at(0, 16, panel(700, 430)) + at(0, -186, ribbon(540, 'Leave Marblewick?', 42)) + at(0, -34, stock('cat-face', 160))),
  answer('Exit_Quit.png', 'QUIT', 'red'),
  answer('Exit_Stay.png', 'STAY', 'green'),
];
