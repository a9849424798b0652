// The bathroom's three popups. Pieces that must line up are drawn in the popup's coordinates.
import {at, narrow, part, picture} from '../../look/_kit.mjs';

// The piece that the game centres on its point (x, y).
const piece = (name, [x, y], size, body) =>
    picture(`PA2_${name}.png`, size, body, {narrow: narrow.popup, centre: [x * narrow.popup, 768 - y]});
const tool = (name, size, body) =>
    picture(`PA2_${name}.png`, size, `<g filter="url(#drop)">${body}</g>`, {narrow: narrow.popup});

const view = (scenery, body) => `<clipPath id="view">${part('bath-view')}</clipPath>
    <g clip-path="url(#view)">${part(scenery)}${body}</g>${part('bath-view-edge')}`;

const mirror = (n, damage) =>
    piece(`Mirror_Crack_${n}`, [517, 478], [670, 350], view('mirror-wall', part('mirror-whole') + damage));
const rod = (n, body) => piece(`Hanger_${n}`, [507, 475], [680, 344], view('rod-wall', body));

// A jagged line at either end of the piece that was put back.
const joints = `<path d="M469 203L475 213L467 220L473 229M557 203L563 211L555 218L561 229" fill="none"
                      stroke="var(--brick-deep)" stroke-width="4.5"/>`;

const glue = [['yellow-deep', 14], ['yellow', 11], ['yellow-light', 4]]
    .map(([tone, width]) => `<use href="#mirror-seam" stroke="var(--${tone})" stroke-width="${width}"/>`).join('');

const shard = at(0, 0, at(-684, -242, `
    <use href="#mirror-shard" fill="url(#sky-down)" stroke="var(--sky-deep)" stroke-width="3"/>
    <path d="M658 250L688 212M672 262L702 226" stroke="var(--white-light)" stroke-width="6"/>`), {scale: 0.95});

function germ(n, material, face) {
  const spikes = [0, 1, 2, 3, 4, 5, 6, 7, 8].map(i => at(0, 0, `
      <path d="M0-16V-25" stroke="var(--${material}-deep)" stroke-width="4"/>
      <circle cy="-26" r="4" fill="url(#${material}-ball)" stroke="var(--${material}-deep)"/>`, {turn: i * 40 + n * 13}));
  const body = `<circle r="20" fill="url(#${material}-ball)" stroke="var(--${material}-deep)" stroke-width="1.5"/>`;
  return tool(`Toilet_Germs_${n}`, [68, 68], spikes.join('') + body + part(face));
}

const flush = (n, turn) => picture(`PA2_Toilet_Flusher_${n}.png`, [200, 170],
    `<g transform="scale(1 .84)">${at(0, 0, part('toilet-whirl'), {turn})}</g>`, {narrow: narrow.popup});

export default [
  mirror(1, part('mirror-hole')),
  mirror(2, ''),
  piece('Mirror_Middle_Crack_1', [512, 502], [254, 210], part('mirror-crack')),
  piece('Mirror_Middle_Crack_2', [512, 502], [254, 210], glue),
  piece('Mirror_Dust', [525, 485], [306, 308], part('mirror-grime')),
  picture('PA2_Mirror_PnlTool_1.png', [110, 90], part('mirror-cloth'), {narrow: narrow.popup}),
  tool('Mirror_PnlTool_2', [96, 114], shard),
  tool('Mirror_PnlTool_3', [70, 136], part('mirror-glue')),

  rod(1, part('rod-broken')),
  rod(2, part('rod-whole') + joints),
  piece('Hanger_Crack', [453, 552], [120, 70], joints),
  tool('Hanger_Pnl_BreakPart', [116, 70], at(0, 0, part('rod-piece'), {turn: -12, scale: 1.05})),
  tool('Hanger_Welding_Machine', [100, 170], part('rod-torch')),

  piece('Toilet_Big', [513, 473], [670, 342], view('toilet-corner', part('toilet-close'))),
  piece('Toilet_Dust_1', [509, 418], [180, 150], part('toilet-murk')),
  piece('Toilet_Dust_2', [506, 439], [230, 170], part('toilet-stain')),
  piece('Toilet_Dust_3', [511, 407], [250, 190], part('toilet-splashes')),
  piece('Toilet_Dust_4', [508, 418], [190, 160], part('toilet-gel')),
  germ(1, 'lime', 'germ-grin'),
  germ(2, 'purple', 'germ-one-eye'),
  germ(3, 'orange', 'germ-tongue'),
  tool('Toilet_Pnl_1', [110, 116], at(0, 0, part('toilet-brush'), {turn: -42})),
  tool('Toilet_Pnl_2', [104, 116], part('toilet-bucket')),
  tool('Toilet_Pnl_3', [92, 164], part('toilet-cleaner')),
  flush(1, 0),
  flush(2, 36),
];
