// The sofa popup: two broken pieces out, a new spring in, nine stitches.
import {at, part, series} from '../../look/_kit.mjs';
import {backdrop, cutOut, shadowed, sprite, within} from '../_rows.mjs';

const sofa = at(586, 282, part('bedroom-sofa'), {scale: 1.26});
// The rug lies flat enough for its front edge to stay clear of the tray, which starts at y 447.
const rug = `<ellipse cx="586" cy="417" rx="324" ry="26" fill="url(#purple-rich)"/>
    <ellipse cx="586" cy="416" rx="300" ry="19" fill="url(#pink-pale)" stroke="var(--cream)" stroke-width="4"/>
    <ellipse cx="590" cy="411" rx="320" ry="16" fill="url(#shade)"/>`;

// The tear slants the way the needle travels.
const alongTear = 'translate(550 335) rotate(-17)';
const onTear = body => `<g transform="${alongTear}">${body}</g>`;
const hole = `<g transform="scale(1.08 .8)">${part('sofa-hole')}</g>`;

const spring = '<use href="#coil-spring" color="var(--steel)"/>';
const snapped = turn => shadowed(at(0, 0, part('snapped-spring'), {turn}));

const thread = d => `<path d="${d}" fill="none" stroke="var(--yellow-deep)" stroke-width="5.5"/>
                     <path d="${d}" fill="none" stroke="var(--yellow)" stroke-width="3.2"/>`;

// The cover is whole again as far as the stitches reach.
function stitched(count) {
  const last = count * 22 - 110;
  const end = count === 9 ? 116 : last;
  const seam = `<path d="M-100 0H${Math.min(end, 100)}" stroke="var(--teal-deep)" stroke-width="3"/>`;
  return within(`<path transform="${alongTear}" d="M-116-50H${end + 26}L${end} 0L${end + 26} 50H-116Z"/>`, sofa) +
      onTear(seam + thread(series(count, n => `M${n * 22 - 117}-11l14 22m0-22l-14 22`).join('')));
}

// The game mirrors this picture, and holds it by the thread so that the point is over the tear.
const threadedNeedle = `<g transform="scale(-1 1)">${at(20, -12, part('darning-needle'), {turn: -29})}
    ${thread('M24-14C0 20-30-16-50 14S-70 66-104 52M24-14Q-2-30-16-14')}</g>`;

export default [
  backdrop('PA1_SP_Sofa.png', [516, 484], part('bedroom-wall') + rug + sofa),
  cutOut('PA1_SP_Sofa_Crack.png', [482, 436], [220, 120], onTear(hole)),
  sprite('PA1_SP_Spring_Break_1.png', [84, 100], at(6, -8, snapped(-24), {scale: 1.05})),
  sprite('PA1_SP_Spring_Break_2.png', [84, 100], at(0, -8, `<g transform="scale(-1.05 1.05)">${snapped(-16)}</g>`)),
  cutOut('PA1_SP_Spring_Inside_Sofa.png', [489, 425], [90, 90], onTear(at(0, -2, spring, {scale: 0.66}))),
  sprite('PA1_SP_Clip.png', [170, 84], shadowed(at(0, -5, part('sofa-pliers'), {turn: 12, scale: 0.86}))),
  sprite('PA1_SP_Clip_Use_1.png', [192, 116], shadowed(at(0, 0, part('sofa-pliers'), {turn: 20}))),
  sprite('PA1_SP_Spring_Tool.png', [90, 96], shadowed(at(0, 1, spring, {scale: 0.84}))),
  sprite('PA1_SP_Spring_Use.png', [84, 116], shadowed(at(0, 0, spring, {scale: 1.08}))),
  sprite('PA1_SP_Niddle_Tool.png', [156, 96], shadowed(
      at(-46, 4, part('thread-reel'), {scale: 1.1}) + at(0, -28, part('darning-needle'), {turn: 42, scale: 0.76}) +
      thread('M-28 14C10 40-24-14 3-25'))),
  sprite('PA1_SP_Niddle_Use.png', [262, 152], shadowed(threadedNeedle)),
  series(9, n => cutOut(`PA1_Doro_Tool_${n}.png`, [488, 431], [300, 180], stitched(n))),
];
