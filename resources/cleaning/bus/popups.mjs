// The bus's three popups: patching the body, fitting the fan's blades and mending the mirror.
import {at, chance, narrow, part, picture, series} from '../../look/_kit.mjs';
import {smear, splat} from '../_dirt.mjs';
import {backdrop, shadowed, sprite, thing, tinted} from '../_rows.mjs';

// The room's own bus, brought close, with its gash where the popup has it.
const closeUp = `<rect x="240" y="116" width="690" height="356" fill="url(#sky-rich)"/>` +
    at(567, 182, at(-717, -87, part('bus') + at(954, 108, part('bus-sign'), {turn: 3.5}) +
        at(909, 236, part('bus-shatter'), {scale: 0.55})), {scale: 1.1});

// A tool on a popup's tray, trimmed to its drawing. The game sets the tools high on the tray, so
// the tall ones lie down on it.
const onTray = (name, body, pose) =>
    picture(name, [300, 300], shadowed(at(0, 0, body, pose)), {narrow: narrow.popup, trim: true});

// The can stands on the foot of its picture, and its cloud lies on the rub marker.
function paintCan(frame) {
  const roll = chance(frame);
  const drops = series(34, () => {
    const reach = roll(8, 56);
    return `<circle cx="${-reach}" cy="${reach * roll(-0.22, 0.6)}" r="${roll(1, 3.2)}"/>`;
  });
  const cloud = `<path d="M0 0L-54-14Q-70 10-50 36Z" fill="var(--yellow-light)" opacity=".7"/>
      <g fill="var(--yellow)" stroke="var(--yellow-deep)" stroke-width=".6">${drops.join('')}</g>`;
  return sprite(`PA8_Spray_Ani_${frame}.png`, [140, 132],
               at(8, -2, shadowed(part('bus-paint-can'))) + at(0, -110, cloud), [0, -66]);
}

// The rub marker trails well below the brush, so the patch has a wide clear margin: it takes paint
// whenever the bristles are over it.
const patch = (name, id) => sprite(name, [280, 270], `<use href="#${id}" transform="translate(-4 -12) skewY(-10) scale(.8)"/>`);

const body = [
  backdrop('PA8_Bus_BG_Popup.png', [518, 458], closeUp),
  sprite('PA8_Crack_Popup_1.png', [136, 76], at(-4, 0, part('bus-gash'), {turn: -8, scale: 0.88})),
  sprite('PA8_Crack_Popup_2.png', [110, 60], part('bus-scratch')),
  patch('PA8_Crack_Popup_Big1.png', 'bus-patch'),
  patch('PA8_Crack_Popup_Big2.png', 'bus-patch-painted'),
  thing('PA8_Bus_PnlTool_1.png', part('bus-patch'), {turn: -5, scale: 0.8}),
  onTray('PA8_Bus_PnlTool_2.png', part('bus-brush'), {turn: 78, scale: 0.9}),
  onTray('PA8_Bus_PnlTool_3.png', at(0, 58, part('bus-paint-can')), {turn: -90, scale: 0.9}),
  // The game holds the brush by its bottom right corner and paints 70 to the left of it and 75 below,
  // so the bristles point down to the bottom edge, as near that point as the picture reaches, and
  // the short handle keeps the brush low inside the popup.
  sprite('PA8_Bus_Brush.png', [100, 72], shadowed(at(-41, -36, part('bus-brush'), {turn: -120, scale: 0.7})), [-50, -36]),
  [2, 3].map(paintCan),
  // Tipped further than it needs, so that it is as wide as a finger.
  thing('PA8_Pnl_Tool_2.png', part('bus-paint-can'), {turn: 52, scale: 0.66}),
];

// A blade is drawn from the hub, on a canvas centred where the popup has its place. The canvases
// are tight, so that a blade dropped on a neighbour's shadow does not touch its own.
const blades = [['red', [-3, 68]], ['yellow', [69, -1]], ['green', [-2, -71]], ['blue', [-72, -1]]];
const bladeShadow = `<use href="#bus-blade-shape" fill-opacity=".3" fill="currentColor"
    stroke="currentColor" stroke-width="3" stroke-dasharray="7 7"/>`;

const fan = [
  backdrop('PA8_Fan_BG.png', [510, 470], part('bus-radiator')),
  sprite('PA8_Fan_Round.png', [70, 70], part('bus-fan-hub')),
  blades.map(([colour, [x, y]], i) => {
    const turn = i * 90;
    const inPlace = (name, drawing) =>
        sprite(name, i % 2 ? [124, 68] : [76, 136], at(0, 0, drawing, {turn}), [x * narrow.popup, -y]);
    const fitted = inPlace(`PA8_Fan_Part_${i + 1}.png`, tinted('bus-blade', colour));
    return i === 3 ? fitted : [
      fitted,
      inPlace(`PA8_Fan_Shadow_${i + 1}.png`, `<g color="var(--${colour}-light)">${bladeShadow}</g>`),
      onTray(`PA8_Fan_PnlTool_${i + 1}.png`, at(0, 79, tinted('bus-blade', colour)),
             {turn: i % 2 ? turn : turn + 55, scale: 0.82}),
    ];
  }),
];

const grime = `<g clip-path="url(#bus-mirror-glass)"><rect x="-260" y="-115" width="520" height="230" fill="var(--mud)" opacity=".4"/>
    ${at(-170, -30, smear(1, 150))}${at(-30, 50, smear(2, 130))}${at(205, -40, smear(3, 110))}
    ${[[-196, 70], [200, 66], [-40, -70]].map(([x, y], i) => at(x, y, splat(i, 76, {colour: 'mud'}))).join('')}</g>`;

const mirror = [
  backdrop('PA8_Mirror_Big.png', [515, 490], part('bus-windscreen')),
  sprite('PA8_Mirror_Dust.png', [520, 230], grime),
  sprite('PA8_Mirror_Crack.png', [150, 140], part('bus-shatter')),
  onTray('PA8_Mirror_Tool_3.png', part('bus-new-glass'), {scale: 0.9}),
];

export default [body, fan, mirror];
