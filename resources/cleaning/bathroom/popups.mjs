// The bathroom's three popups. Pieces that must line up are drawn in the popup's coordinates.
import {at, narrow, part, picture} from '../../look/_kit.mjs';
import {backdrop, cutOut, recentred, trayTool} from '../_rows.mjs';

const mirror = (n, damage) =>
    backdrop(`PA2_Mirror_Crack_${n}.png`, [517, 478], part('mirror-wall') + part('mirror-whole') + damage);
const rod = (n, body) => backdrop(`PA2_Hanger_${n}.png`, [507, 475], part('rod-wall') + body);

// Where the piece that was put back meets the rod on either side.
const jointLines = 'M469 203L475 213L467 220L473 229M557 203L563 211L555 218L561 229';
const joints = `<path d="${jointLines}" fill="none" stroke="var(--brick-deep)" stroke-width="4.5"/>`;
// Once the piece is in, the joins are fine lines, closed up and polished over.
const seams = `<path d="${jointLines}" fill="none" stroke="var(--steel-deep)" stroke-width="1.6" opacity=".6"/>
    <path d="M463 208h16M551 208h16" stroke="var(--white-light)" stroke-width="2.5" opacity=".8"/>`;

// A blowtorch on the tray. When the game turns it to weld, its flame ends at the crack.
const torch = at(-29.7, -42.8, part('rod-torch'), {turn: -34.9, scale: 0.9});

// Gold along the seam and along every short crack off it, wide enough to hide the crack beneath.
const glue = [['yellow-deep', 14, 8], ['yellow', 11, 5.5], ['yellow-light', 4, 2]]
    .map(([tone, seam, branch]) => `<g fill="none" stroke="var(--${tone})">
      <use href="#mirror-branches" stroke-width="${branch}"/><use href="#mirror-seam" stroke-width="${seam}"/></g>`).join('');

const shard = recentred(`
    <use href="#mirror-shard" fill="url(#sky-down)" stroke="var(--sky-deep)" stroke-width="3"/>
    <path d="M658 250L688 212M672 262L702 226" stroke="var(--white-light)" stroke-width="6"/>`, [684, 242], {scale: 0.76});

function germ(n, material, face) {
  const spikes = [0, 1, 2, 3, 4, 5, 6, 7, 8].map(i => at(0, 0, `
      <path d="M0-16V-25" stroke="var(--${material}-deep)" stroke-width="4"/>
      <circle cy="-26" r="4" fill="url(#${material}-ball)" stroke="var(--${material}-deep)"/>`, {turn: i * 40 + n * 13}));
  const body = `<circle r="20" fill="url(#${material}-ball)" stroke="var(--${material}-deep)" stroke-width="1.5"/>`;
  return trayTool(`PA2_Toilet_Germs_${n}.png`, [68, 68], spikes.join('') + body + part(face));
}

const flush = (n, turn) => picture(`PA2_Toilet_Flusher_${n}.png`, [200, 170],
    `<g transform="scale(1 .84)">${at(0, 0, part('toilet-whirl'), {turn})}</g>`, {narrow: narrow.popup});

export default [
  mirror(1, part('mirror-hole')),
  mirror(2, ''),
  cutOut('PA2_Mirror_Middle_Crack_1.png', [512, 502], [254, 210], part('mirror-crack')),
  cutOut('PA2_Mirror_Middle_Crack_2.png', [512, 502], [254, 210], glue),
  cutOut('PA2_Mirror_Dust.png', [525, 485], [306, 308], part('mirror-grime')),
  trayTool('PA2_Mirror_PnlTool_1.png', [116, 86], part('tool-folded-cloth')),
  trayTool('PA2_Mirror_PnlTool_2.png', [84, 90], shard),
  trayTool('PA2_Mirror_PnlTool_3.png', [70, 113], at(0, 5.8, part('mirror-glue'), {scale: 0.74})),

  rod(1, part('rod-broken')),
  rod(2, part('rod-whole') + seams),
  cutOut('PA2_Hanger_Crack.png', [453, 552], [120, 70], joints),
  trayTool('PA2_Hanger_Pnl_BreakPart.png', [116, 70], at(0, 0, part('rod-piece'), {turn: -12, scale: 1.05})),
  trayTool('PA2_Hanger_Welding_Machine.png', [80, 88], torch),

  backdrop('PA2_Toilet_Big.png', [513, 473], part('toilet-corner') + part('toilet-close')),
  cutOut('PA2_Toilet_Dust_1.png', [509, 418], [180, 150], part('toilet-murk')),
  cutOut('PA2_Toilet_Dust_2.png', [506, 439], [230, 170], part('toilet-stain')),
  cutOut('PA2_Toilet_Dust_3.png', [511, 407], [250, 190], part('toilet-splashes')),
  cutOut('PA2_Toilet_Dust_4.png', [508, 418], [190, 160], part('toilet-gel')),
  germ(1, 'lime', 'germ-grin'),
  germ(2, 'purple', 'germ-one-eye'),
  germ(3, 'orange', 'germ-tongue'),
  trayTool('PA2_Toilet_Pnl_1.png', [134, 104], at(0, 0, part('toilet-brush'), {turn: 124})),
  trayTool('PA2_Toilet_Pnl_2.png', [104, 116], part('toilet-bucket')),
  trayTool('PA2_Toilet_Pnl_3.png', [92, 164], part('toilet-cleaner')),
  flush(1, 0),
  flush(2, 36),
];
