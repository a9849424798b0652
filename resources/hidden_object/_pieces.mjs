// Small things that the mode's buttons, cards and popups have in common.
import {at, part, picture, slab} from '../look/_kit.mjs';

const sized = id => (x, y, size, turn = 0) => at(x, y, part(id), {scale: size / 100, turn});

export const coin = sized('treasure-coin');
export const star = sized('treasure-star');
export const lens = sized('treasure-lens');

export const twinkle = (x, y, size) => at(x, y, part('sparkle'), {scale: size / 40});

// Plain words on a cream board.
export const words = (x, y, text, size, anchor = 'middle') =>
    `<text x="${x}" y="${y + size * 0.35}" font-size="${size}" text-anchor="${anchor}" fill="var(--walnut-dark)">${text}</text>`;

// The two rows of a progress bar: a groove with a star at its end, and what fills the groove.
export function progressBar(grooveName, fillName, width, height) {
  const groove = slab(width + 14, height + 14, height, 'fill="var(--cream-deep)"', 1) +
      slab(width + 14, height + 12, height, 'fill="var(--cream-light)"', -1) +
      slab(width + 4, height + 4, height, 'fill="var(--navy-deep)"') +
      slab(width, height - 3, height, 'fill="var(--navy)"', 2) + star(width / 2 + height * 0.85, -2, height * 2, 10);
  const fill = slab(width, height, height / 2, 'fill="url(#lime-down)"') +
      slab(width - height / 2, height * 0.36, height * 0.18, 'fill="url(#gloss)"', -height * 0.22);
  return [picture(grooveName, [width + height * 4, height * 2.4], groove), picture(fillName, [width, height], fill)];
}
