// Hints, and what the player watches while waiting.
import {at, lettering, narrow, part, picture, series, stock} from '../look/_kit.mjs';

const hoop = (paint, width) => `<circle r="36" fill="none" stroke="var(--${paint})" stroke-width="${width}"/>`;
const arrow = paint => `<path d="M0-5L-23-31H-10V-55H10V-31H23Z" ${paint}/>`;

const sweets = ['red', 'orange', 'yellow', 'lime', 'teal', 'blue', 'purple', 'pink'];
const marble = (material, radius) => `<circle r="${radius}" fill="url(#${material}-ball)"/>
    <circle cx="${-radius * 0.32}" cy="${-radius * 0.38}" r="${radius * 0.24}" fill="#fff" opacity=".85"/>`;

// A duck rocks in a tub while bubbles rise and four marbles hop in turn.
function loadingFrame(words, frame) {
  const bubbles = [[-104, 0.9, 0], [-62, 0.5, 2], [78, 0.7, 1], [116, 0.5, 3]].map(([x, scale, phase]) =>
      at(x + (frame % 2) * 6, -56 - ((frame + phase) % 4) * 32, part('bubble'), {scale}));
  const duck = at(0, -44 - (frame % 2) * 5, part('tub-duck'), {turn: [-7, 0, 7, 0][frame - 1]});
  const marbles = series(4, i => at(i * 44 - 110, i === frame ? 188 : 204, marble(sweets[2 * i - 2], 13)));
  return `<circle cy="-44" r="166" fill="url(#sky-rich)" stroke="var(--cream-light)" stroke-width="8"/>
          <circle cy="-70" r="130" fill="url(#glow)"/>` +
      duck + at(0, 76, part('wash-tub')) + bubbles.join('') + at(frame % 2 ? 50 : -40, -160, stock('sparkles', 34)) +
      at(0, 132, lettering(words, 62, {edge: 'purple'})) + marbles.join('');
}

// Stars twinkle around the tub, every other one at a time.
const twinkles = frame => [[-262, -120], [-214, -196], [-226, 10], [-280, 84], [-186, 128],
                           [208, -190], [266, -104], [222, -20], [190, 136], [276, 72]].map(([x, y], i) =>
    at(x, y, `<path d="M0-18Q3-3 18 0Q3 3 0 18Q-3 3-18 0Q-3-3 0-18Z" fill="url(#${sweets[i % 8]}-pale)"/>`,
       {scale: (i + frame) % 2 ? 1 : 0.55})).join('');

// The wait for a video: a round plate where eight dots chase the brightest one, in a pool of shade
// as black as the dimmer, where whatever lies beneath fades away rather than shows through. The
// game turns the whole picture, so all but the dots is round and evenly lit, and the dots trail
// behind the way it turns (clockwise).
const waiting = `<radialGradient id="wait-shade">
      <stop offset=".35" stop-color="#000" stop-opacity=".95"/>
      <stop offset=".7" stop-color="#000" stop-opacity=".75"/>
      <stop offset="1" stop-color="#000" stop-opacity="0"/>
    </radialGradient>
    <circle r="260" fill="url(#wait-shade)"/>
    <circle r="90" fill="var(--teal-deep)"/><circle r="85" fill="var(--teal)"/><circle r="74" fill="var(--cream-light)"/>` +
    series(8, i => at(0, 0, `<circle cy="-50" r="${15 - i}" fill="var(--orange)" opacity="${1.1 - i * 0.1}"/>`,
                      {turn: -(i - 1) * 45})).join('');

const loading = (prefix, words) => series(4, frame =>
    picture(`${prefix}_${frame}.png`, [780, 572], at(0, 0, twinkles(frame) + loadingFrame(words, frame), {scale: 1.3})));

export default [
  picture('round_indication.png', [92, 92], hoop('orange-deep', 13) + hoop('white-light', 10) + hoop('orange', 5),
          {narrow: narrow.popup}),
  picture('arrow.png', [58, 61],
          arrow('stroke="var(--red-deep)" stroke-width="10"') + arrow('stroke="#fff" stroke-width="7"') +
          arrow('fill="url(#red-down)"'), {narrow: narrow.roomPlain, centre: [0, -30.5]}),
  picture('LF_loading.png', [520, 520], waiting),
  loading('Loading', 'Loading'),
  loading('Loading_Ad', 'Get ready'),
];
