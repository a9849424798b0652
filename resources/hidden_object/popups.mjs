// The result of a stage, the pause popup, the offer of coins and the coin shop.
import {at, button, chance, glyph, lettering, panel, part, picture, ribbon, series, slab, stock} from '../look/_kit.mjs';
import {coin, lens, progressBar, star, twinkle, words} from './_pieces.mjs';

function signButton(width, height, material, sign, text) {
  const size = height * 0.38;
  const half = text.length * size * 0.28;
  return button(width, height, material, at(-half - 4, 0, glyph(sign, size * 0.9, material)) +
      at(size * 0.58, -1, lettering(text, size, {edge: material})), 30);
}

const choice = (name, material, sign, text) => picture(name, [210, 86], signButton(210, 86, material, sign, text));

const inset = (y, width, height) => slab(width, height, 24, 'fill="var(--cream-deep)" opacity=".55"', y - 2) +
    slab(width, height, 24, 'fill="var(--sand-light)"', y + 1);

function confetti() {
  const roll = chance(5);
  const colours = ['red', 'yellow', 'teal', 'pink', 'purple', 'orange'];
  return series(56, i => at((i % 2 ? 1 : -1) * roll(320, 560), roll(-280, 220),
      slab(roll(12, 22), 9, 3, `fill="var(--${colours[(i >> 1) % 6]})"`), {turn: roll(0, 180)})).join('');
}

const result = confetti() + at(0, -26, panel(600, 520, 'purple')) +
    at(0, -286, ribbon(660, 'Well done!', 50)) + star(-196, -288, 58, -14) + star(196, -288, 58, 14) +
    inset(-90, 480, 84) + words(-212, -90, 'Things found', 42, 'start') + lens(103, -90, 50) +
    inset(10, 480, 84) + words(-212, 10, 'Coins won', 42, 'start');

// The tag takes up the top of the picture, which brings the button level with Continue.
const moreCoins = at(0, 10, button(220, 88, 'blue',
    at(-62, 0, glyph('video', 44, 'blue')) + at(4, -1, lettering('+60', 38, {edge: 'blue'})) + coin(64, 0, 40), 30)) +
    at(0, -40, slab(104, 26, 13, 'fill="url(#pink-down)" stroke="var(--cream-light)" stroke-width="2"') +
        at(0, -1, lettering('BONUS', 19, {edge: 'pink'})));

const pause = at(0, -34, panel(560, 350, 'teal')) + at(0, -200, ribbon(400, 'Paused', 48, 'orange')) +
    lens(-170, -78, 100) + words(52, -80, 'Keep looking?', 52);

const coinOffer = at(0, -50, panel(600, 410, 'orange')) + at(0, -246, ribbon(520, 'Need a hint?', 46, 'purple')) +
    at(-158, -24, part('treasure-chest'), {scale: 0.8}) + twinkle(-190, -140, 24) +
    words(104, -150, 'Watch a video', 40) + words(104, -106, 'and get', 40) +
    coin(40, -42, 62) + at(130, -44, lettering('100', 62, {fill: 'url(#yellow-pale)', edge: 'orange'}));

const awning = series(10, i => {
  const [top, hem] = [(i - 6) * 58, (i - 6) * 68];
  const cloth = i % 2 ? 'red' : 'cream';
  return `<path d="M${top}-74h58L${hem + 68} 0H${hem}Z" fill="url(#${cloth}-pale)"/>
          <path d="M${hem} 0h68v8a34 26 0 0 1-68 0Z" fill="url(#${cloth}-rich)"/>`;
}).join('');

// The shop is a scene of its own with no background but this picture, so it fills the screen.
const shop = at(0, 0, at(-640, -384, part('lakeside')), {scale: 1.08}) +
    '<ellipse cx="10" cy="290" rx="420" ry="44" fill="url(#shade)"/>' + at(0, 34, panel(640, 520)) +
    '<rect x="-300" y="-212" width="600" height="56" fill="url(#shade-below)"/>' + at(0, -214, awning) +
    at(0, -292, ribbon(440, 'Coin Shop', 50, 'teal')) + words(0, -28, 'Watch a video to get more coins!', 32) +
    at(0, 232, part('treasure-chest'), {scale: 1.1}) +
    [[-206, 220], [-162, 240], [168, 240], [214, 222]].map(([x, y]) => at(x, y, part('treasure-pile'))).join('') +
    coin(-190, 110, 52, -20) + coin(186, 92, 44, 15) + coin(-236, 56, 32, 10) + coin(238, 142, 30, -10) +
    twinkle(-52, 76, 34) + twinkle(66, 104, 24);

export default [
  picture('HO_LCS_Popup.png', [1160, 680], result),
  progressBar('LS_StarProgressBG.png', 'LS_StarProgress.png', 370, 28),
  // The game puts the coin close before the amount, so the drawing keeps to the left of its picture.
  picture('HO_LCS_Coin.png', [50, 50], coin(-5, 0, 42)),
  picture('HO_LCS_VideoBtn.png', [220, 108], moreCoins),
  picture('HO_LCS_Continue.png', [220, 88], button(220, 88, 'green', at(0, -1, lettering('Continue', 39, {edge: 'green'})), 30)),

  picture('Pause_Popup.png', [560, 480], pause),
  choice('Pause_Resume.png', 'green', 'play', 'Resume'),
  choice('Pause_Quit.png', 'red', 'home', 'Quit'),

  picture('WV_Popup.png', [600, 570], coinOffer),
  choice('WV_Yes.png', 'green', 'video', 'Yes'),
  choice('WV_No.png', 'red', 'close', 'No'),

  picture('HO_Shop_Popup.png', [1320, 820], shop),
  // The game writes the amount in dark brown at the left end.
  picture('HO_ShopBtn_1.png', [400, 80], button(400, 80, 'yellow', coin(-54, 1, 48), 28)),
  picture('HO_Video_Btn.png', [156, 56], button(156, 56, 'green',
      at(-42, 0, glyph('video', 30, 'green')) + at(20, -1, lettering('FREE', 28, {edge: 'green'})), 20)),
];
