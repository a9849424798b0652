// The introduction, offer, level-failed and level-complete popups.
import {at, button, chance, glyph, lettering, panel, part, picture, ribbon, series, slab, stock} from '../look/_kit.mjs';
import {badge, boosters, emblem, faceRise, rays, sparkles, tileWith} from './_pieces.mjs';

// The close button lands on the board's top right corner, and the main button just inside its foot.
const framed = (name, heading, material, content = '') => picture(name, [560, 440],
    at(0, 16, panel(548, 384)) + content + at(0, -172, ribbon(410, heading, 38, material)));

const caption = (y, text, size = 27) =>
    `<text y="${y}" font-size="${size}" text-anchor="middle" fill="var(--orange-deep)">${text}</text>`;

const wordButton = (name, material, word, sign) => picture(name, [250, 84], button(250, 84, material,
    sign ? at(-72, 0, glyph(sign, 42, material)) + at(26, -2, lettering(word, 38, {edge: material}))
         : at(0, -2, lettering(word, 42, {edge: material}))));

const twinkles = sparkles([[-120, -28, 0.8], [-150, 18, 0.5], [122, -34, 0.55], [146, 10, 0.85]]);
const showcase = booster => rays(125, 'var(--yellow)') + twinkles + emblem(booster, 122);

const boosterPictures = (booster, index) => [
  picture(`Booster_UnLock_${index + 1}.png`, [440, 290], at(0, -12, showcase(booster)) +
      at(0, 74, lettering(booster.name, 40, {edge: booster.material})) + caption(128, booster.use, 25)),
  framed(`WatchAds_Popup_${index + 1}.png`, 'Free Boosters', 'teal',
      at(-10, -56, showcase(booster)) + at(39, -5, badge(28, 'red'))),
  picture(`After_Ads_Item_${index + 1}.png`, [152, 152], emblem(booster, 152)),
  picture(`Tile_Gift_Icon_${index + 1}.png`, [108, 108], emblem(booster, 108)),
];

// A box crammed with tiles, so tight that they jostle, and one more that will not go in tumbling
// off its end. Their faces bear plain marbles and name no tile, so that nobody takes the box for
// the panel in play.
const jostle = chance(3);
const marbleTile = paint => part('tile-block') +
    at(-0.5, -faceRise, `<circle r="15" fill="url(#${paint}-ball)"/><circle cx="-5" cy="-6" r="4.5" fill="#fff" opacity=".8"/>`);
const paints = ['red', 'yellow', 'teal', 'purple', 'lime', 'pink', 'blue', 'orange'];
const crammed = series(7, i => at((i - 4) * 52, jostle(-16, -10), marbleTile(paints[i - 1]),
                                  {turn: jostle(-7, 7), scale: 0.8})).join('');
const tumbling = at(196, -84, marbleTile(paints[7]), {turn: 32, scale: 0.8}) +
    '<path d="M150-122q20-18 46-15M144-104q13-9 28-8" fill="none" stroke="var(--orange-deep)" stroke-width="5" opacity=".55"/>';
const crate = '<ellipse cy="44" rx="212" ry="14" fill="url(#shade)"/>' +
    slab(404, 76, 16, 'fill="var(--wood-deep)"', 10) + slab(404, 76, 16, 'fill="url(#wood-down)"', 6) +
    slab(380, 54, 10, 'fill="var(--walnut-dark)"', 2) + crammed +
    slab(404, 30, 12, 'fill="var(--wood-deep)"', 32) + slab(404, 26, 12, 'fill="url(#wood-rich)"', 29) +
    slab(380, 5, 2.5, 'fill="var(--wood-light)" opacity=".6"', 20) + tumbling;
const full = slab(88, 34, 17, 'fill="url(#red-down)" stroke="var(--cream-light)" stroke-width="3"') +
    at(0, -1, lettering('FULL', 24, {edge: 'red'}));

const failure = at(0, -104, stock('crying-cat', 70)) + at(0, -8, crate) + at(0, 24, full) +
    caption(84, 'Watch a video to keep playing!');

function confetti(seed) {
  const roll = chance(seed);
  const materials = ['red', 'yellow', 'lime', 'sky', 'pink', 'purple', 'orange'];
  return series(44, i => {
    const paint = `fill="var(--${materials[i % materials.length]})"`;
    const scrap = i % 3 ? slab(15, 8, 2, paint) : `<circle r="5" ${paint}/>`;
    return at((i % 2 ? 1 : -1) * (170 + i * 5), roll(-60, 150), scrap, {turn: roll(0, 180)});
  }).join('');
}

const completeTitle = confetti(7) + at(0, 112, '<ellipse rx="190" ry="70" fill="url(#glow)" opacity=".7"/>') +
    at(-96, 122, tileWith('star'), {turn: -14, scale: 1.15}) + at(96, 122, tileWith('star'), {turn: 14, scale: 1.15}) +
    at(0, 110, tileWith('star'), {scale: 1.4}) + at(0, -4, ribbon(640, 'Level Complete!', 62));

// The bar is five steps of 118 long.
const barSize = [592, 54];
const stripes = series(19, i => `<path d="M${i * 30 - 296} -21h14l-22 42h-14Z" fill="var(--white-light)" opacity=".18"/>`).join('');
const barFill = slab(...barSize, 27, 'fill="url(#green-down)"') + stripes + slab(560, 18, 9, 'fill="url(#gloss)"', -12);
const barFrame = slab(598, 60, 30, 'fill="none" stroke="var(--wood-deep)" stroke-width="13"', 3) +
    slab(598, 60, 30, 'fill="none" stroke="url(#yellow-down)" stroke-width="11"');

// The box stands left of the picture's centre, under the booster, and its lid lands on the right.
const gift = (name, body) => picture(name, [620, 440], at(-50, -18, body));
const giftGlow = '<circle cy="40" r="175" fill="url(#glow)" opacity=".55"/>';
const openGift = giftGlow +
    `<linearGradient id="gift-light" x2="0" y2="1">
       <stop stop-color="var(--yellow-light)" stop-opacity="0"/><stop offset="1" stop-color="var(--yellow-light)" stop-opacity=".85"/>
     </linearGradient>
     <path d="M-100 8L-80-22H80L100 8Z" fill="var(--purple-deep)" stroke="var(--purple-light)" stroke-width="4"/>
     <path d="M-88 4L-150-190H150L88 4Z" fill="url(#gift-light)"/>` +
    part('gift-body') + at(186, 62, part('gift-lid'), {turn: 52, scale: 0.92}) +
    sparkles([[-120, -70, 0.9], [-86, -140, 0.55], [-30, -42, 0.5], [140, -130, 0.7], [44, -36, 0.4]], 'var(--white-light)');

export default [
  boosters.map(boosterPictures),
  framed('Booster_UnLock_Popup.png', 'New Booster!', 'pink'),
  wordButton('Booster_UnLock_Button.png', 'green', 'PLAY', 'play'),
  wordButton('Tile_WatchAdsBtn.png', 'green', 'WATCH', 'video'),
  picture('AfterAds_Ray.png', [560, 560], rays(280, 'var(--orange)')),
  framed('Tile_LevelFailed_Popup.png', 'Out of Space!', 'blue', failure),

  picture('Tile_LevelComplete_Title.png', [820, 370], completeTitle),
  picture('Tile_LCS_ProgressBG.png', barSize, slab(...barSize, 27, 'fill="var(--navy-deep)"') + slab(586, 44, 22, 'fill="var(--navy)"', 5)),
  picture('Tile_LCS_Progress.png', barSize, barFill),
  picture('Tile_LCS_ProgressBG2.png', [616, 82], barFrame),
  picture('Tile_LCS_Dot_1.png', [32, 32], '<circle r="14" fill="url(#yellow-ball)" stroke="var(--yellow-deep)" stroke-width="2.5"/>'),
  picture('Tile_LCS_Gift.png', [116, 130], at(0, -14, part('gift-closed'), {scale: 0.48})),
  wordButton('Tile_LCS_Next.png', 'green', 'NEXT', 'play'),
  wordButton('Tile_LCS_Claim.png', 'orange', 'CLAIM'),
  picture('Tile_Gift_Title.png', [820, 370], confetti(11) + at(0, -12, ribbon(560, 'A Gift for You!', 56, 'purple'))),
  gift('Tile_Gift_1.png', giftGlow + part('gift-closed')),
  gift('Tile_Gift_2.png', openGift),
];
