// The tent, its tear and the stitches that close it. All are drawn around the tear's middle.
import {at, part, series} from '../../look/_kit.mjs';
import {recentred, within} from '../_rows.mjs';

const slope = -23;
const alongTear = body => at(0, 0, body, {turn: slope});

// The tent of the close-up.
export const tent = recentred(part('campsite-tent'), [227, 121], {scale: 0.88});

const rip = 'M-68 0L-50-7L-42-3L-28-14L-16-8L0-16L12-8L28-14L38-5L50-8L68 0L48 7L40 3L26 13L14 7L-2 15L-14 7L-28 13L-40 4L-50 7Z';

export const tear = alongTear(`<path d="M-28-14L-14-23L-16-8ZM14 7L18 21L26 13Z" fill="var(--yellow-light)" stroke="var(--orange-dark)"/>
    <path d="${rip}" fill="var(--walnut-deep)" stroke="var(--yellow-light)" stroke-width="2.5"/>
    <path d="M-28-13l2 8M0-15l-2 9M28-13l-3 8M-14 7l1-7M40 3l-2-5M14 7l-2-6" stroke="var(--yellow-light)" stroke-width="1.4"/>`);

export const stitchCount = 13;

// The first `count` stitches from the upper end, over canvas that has been drawn together so far.
export function seam(count) {
  const place = i => 78 - 12 * i;
  const sewn = `<rect x="${place(count) - 8}" y="-26" width="${88 - place(count)}" height="52" transform="rotate(${slope})"/>`;
  const fold = `<path d="M${Math.max(place(count) - 8, -70)} 0H70" stroke="var(--orange-deep)" stroke-width="2.5"/>`;
  // Each two make a cross.
  const stitches = series(Math.min(count, 12), i => {
    const [middle, reach] = [place(i) + (i % 2 ? -6 : 6), i % 2 ? 9 : -9];
    return `M${middle + 7} ${-reach}L${middle - 7} ${reach}`;
  }).join('');
  const knot = count === stitchCount ? 'M-70 0q-16-12-12 0t12 0l-8 12' : '';
  const thread = (colour, width) => `<path d="${stitches}${knot}" fill="none" stroke="var(--${colour})" stroke-width="${width}"/>`;
  return within(sewn, tent) + alongTear(fold + thread('blue-deep', 5) + thread('blue', 2.6));
}
