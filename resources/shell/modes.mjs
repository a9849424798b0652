// The splash, the mode chooser and the badge that leads to the store.
import {cobweb, dustHeap, mud, splat} from '../cleaning/_dirt.mjs';
import {at, button, lettering, narrow, panel, part, picture, ribbon, series, slab, stock} from '../look/_kit.mjs';
import {logo} from './_logo.mjs';

const screen = (name, body, options) => picture(name, [1280, 768], body, {centre: [640, 384], ...options});
const scatter = (id, places) => places.map(([x, y, scale]) => at(x, y, part(id), {scale})).join('');
const flowers = places => places.map(([x, y, scale, material]) =>
    at(x, y, `<use href="#flower-bed" color="var(--${material})"/>`, {scale})).join('');
const rays = (count, reach, opacity) => series(count, i =>
    at(0, 0, `<path d="M0 0L${reach} ${-reach * 1.5 / count}v${reach * 3 / count}Z" fill="#fff" opacity="${opacity}"/>`,
       {turn: i * 360 / count})).join('');

const tile = fruit => part('mode-tile') + at(0, -1, stock(fruit, 60));
const magnified = icon => part('magnifier-lens') + stock(icon, 112) + part('magnifier-frame');
const broom = at(0, -66, `<use href="#tool-shaft" transform="scale(1 1.3)"/><use href="#tool-grip" y="-126" color="var(--red)"/>`) +
    part('tool-broom-head');

const cleaning = part('mode-parlour') +
    at(-117, -117, cobweb(2, 84, {from: 0, to: 90})) + at(-24, -92, splat(3, 56, {colour: 'orange'})) +
    at(-112, 118, mud(2, 80)) + at(-42, 122, dustHeap(1, 78)) +
    at(112, 128, part('duck-in-tub'), {scale: 0.42}) + at(12, 98, broom, {turn: 17, scale: 0.98}) +
    scatter('sparkle', [[134, 8, 0.8], [92, 18, 0.5], [-4, -18, 0.6]]) + scatter('bubble', [[120, -28, 0.6], [146, 44, 0.4]]);

const seeking = part('mode-attic') + at(-8, -8, magnified('teddy-bear')) + at(74, -84, stock('sparkles', 46));

const heap = [[-108, -104, 'grapes'], [-36, -104, 'lemon'], [36, -104, 'watermelon'], [108, -104, 'green-apple'],
              [-108, 94, 'tangerine'], [-36, 94, 'blueberries'], [36, 94, 'banana'], [108, 94, 'cherries']];
const matching = slab(320, 320, 0, 'fill="url(#purple-ball)"') + rays(14, 240, 0.16) +
    heap.map(([x, y, fruit]) => at(x, y, tile(fruit), {scale: 0.78})).join('') +
    '<ellipse rx="200" ry="100" fill="url(#glow)"/>' +
    [-1, 1, 0].map(side => at(side * 96, Math.abs(side) * 10 - 14, tile('strawberry'), {turn: side * 10, scale: side ? 1.08 : 1.2})).join('') +
    scatter('sparkle', [[-52, -62, 0.9], [56, 42, 0.8], [140, -52, 0.7], [-142, 48, 0.6]]);

const card = (number, title, material, scene) => picture(`MLS_Icon_${number}.png`, [380, 440],
    at(0, -20, panel(376, 392, material)) +
    `<clipPath id="window">${slab(320, 320, 26, '')}</clipPath>` +
    at(0, -26, `<g clip-path="url(#window)">${scene}</g>`, {scale: 1.03}) +
    at(0, 168, button(310, 96, material, at(0, -2, lettering(title, 46, {edge: material})))));

// A string of pennants that sags from (0, 0) to (width, 0).
function bunting(width) {
  const colours = ['red', 'yellow', 'teal', 'pink', 'orange', 'purple'];
  const pennants = series(8, i => {
    const along = (i - 0.4) / 8.2;
    return at(along * width, 240 * along * (1 - along), `<path d="M-19 0H19L0 44Z" fill="url(#${colours[i % 6]}-down)"/>`,
              {turn: 30 * (1 - 2 * along)});
  });
  return `${pennants.join('')}<path d="M0 0Q${width / 2} 120 ${width} 0" fill="none" stroke="var(--cream-light)" stroke-width="4"/>`;
}

const fair = part('village-land') + at(-30, 76, bunting(470), {turn: -3}) + at(840, 52, bunting(470), {turn: 3}) +
    at(640, 76, ribbon(520, 'Choose a game', 48)) +
    scatter('fence', series(10, i => [(i - 1) * 128, 580, 1])) +
    scatter('bush', [[424, 604, 0.8], [858, 604, 0.8], [-6, 620, 0.9], [1286, 620, 0.9]]) + part('fair-paths') +
    flowers([[60, 740, 1.1, 'pink'], [424, 668, 0.8, 'orange'], [858, 668, 0.8, 'purple'], [1220, 744, 1.1, 'red']]) +
    scatter('tuft', [[170, 756, 1], [1090, 760, 1], [30, 670, 0.9], [1250, 676, 0.9], [300, 764, 0.8]]) +
    at(984, 742, stock('lady-beetle', 32), {turn: 40});

const splash = part('splash-sky') + at(640, 560, rays(18, 900, 0.13)) + part('splash-land') +
    at(640, 190, logo, {scale: 1.55}) +
    at(372, 664, '<ellipse cy="26" rx="70" ry="13" fill="url(#shade)"/>') + at(372, 660, broom, {turn: -14}) +
    at(214, 716, part('duck-in-tub'), {scale: 1.05}) +
    at(1090, 712, '<ellipse rx="170" ry="24" fill="url(#shade)"/>') + at(1086, 508, magnified('butterfly'), {turn: 14, scale: 0.92}) +
    [[994, 668, -6], [1088, 672, 0], [1182, 668, 6]].map(([x, y, turn]) => at(x, y, tile('strawberry'), {turn})).join('') +
    flowers([[50, 756, 1.1, 'pink'], [470, 750, 1, 'purple'], [850, 744, 1, 'red'], [1250, 764, 1, 'orange']]) +
    scatter('bubble', [[130, 500, 1.5], [200, 440, 0.9], [96, 400, 0.8], [270, 478, 0.6], [150, 330, 1.1], [1190, 360, 1], [1140, 310, 0.6]]) +
    scatter('sparkle', [[440, 400, 0.9], [850, 410, 1.1], [986, 440, 0.7], [1210, 590, 0.8]]);

const storeBadge = (number, material, icon) => picture(`CM_KT_Icon_${number}.png`, [148, 144],
    at(0, -9, button(124, 124, material, at(0, -1, stock(icon, 80)), 32)) + at(0, 50, button(146, 42, 'red', lettering('More games', 22, {edge: 'red'}))));

export default [
  screen('SpaceScreenLandscape.png', splash),
  screen('MLS_BG.png', fair, {narrow: narrow.plain}),
  card(1, 'Clean Up', 'blue', cleaning),
  card(2, 'Seek &amp; Find', 'orange', seeking),
  card(3, 'Match Tiles', 'pink', matching),
  storeBadge(1, 'yellow', 'video-game'),
  storeBadge(2, 'purple', 'rocket'),
];
