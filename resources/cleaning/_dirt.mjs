// Seeded generators for the dirt of every room. Each is called as `kind(seed, size, options)` and
// returns markup that is centred on the origin and about `size` wide. Two options are common:
//
//   colour  a material of the palette
//   flat    height divided by width: 1 on a wall, about 0.4 on the ground
//
// `dirt` makes a table row of one:
//
//   series(4, i => dirt(`PA2_Towel_Dust_${i}.png`, smear(i, 90, {colour: 'orange'})))
import {at, blob, chance, picture, series} from '../look/_kit.mjs';

// A trimmed table row; `narrow` is 1.136 for dirt at interface scale and 1.42 at plain scale.
export const dirt = (name, body, {narrow = 1.136, turn = 0} = {}) =>
    picture(name, [420, 420], at(0, 0, body, {turn}), {narrow, trim: true});

// Everything below is drawn 100 wide and then brought to size.
const sized = (size, flat, body) => `<g transform="scale(${size / 100} ${size * flat / 100})">${body}</g>`;
const fill = (d, paint, opacity = 1) => `<path d="${d}" fill="${paint}" opacity="${opacity}"/>`;
const line = (d, paint, width, opacity = 1) =>
    `<path d="${d}" fill="none" stroke="${paint}" stroke-width="${width}" opacity="${opacity}"/>`;
const dot = (x, y, r, paint, opacity = 1) => `<circle cx="${x}" cy="${y}" r="${r}" fill="${paint}" opacity="${opacity}"/>`;
const polar = (degrees, reach) =>
    [Math.cos, Math.sin].map(axis => Math.round(axis(degrees * Math.PI / 180) * reach * 10) / 10);
const many = (count, make) => series(count, make).join('');

// For the towel: a greasy wipe with streaks in it and a sticky handprint beside it.
export function smear(seed, size, {colour = 'mud', flat = 0.85, handprint = true} = {}) {
  const roll = chance(seed);
  const wipe = `M${roll(-38, -30)} -12Q-8 ${roll(-36, -28)} ${roll(14, 24)} -28Q-14 -12 ${roll(-36, -28)} 10` +
      `Q4 -10 ${roll(28, 36)} -8Q0 6 ${roll(-22, -14)} 28Q8 16 ${roll(22, 32)} 16`;
  const fingers = [[-62, 15], [-24, 21], [-4, 23], [16, 21], [38, 17]].map(([turn, reach]) =>
      at(0, 0, line(`M0-12V${-reach}`, `var(--${colour}-deep)`, 5), {turn})).join('');
  const hand = `<g opacity=".9">${fill(blob(roll, 10, 10, {unevenness: 0.1}), `var(--${colour}-deep)`)}${fingers}</g>`;
  const specks = many(7, i => dot(...polar(i * 51 + roll(0, 30), roll(38, 47)), roll(1.2, 2.8), `var(--${colour}-deep)`, 0.7));
  return sized(size, flat,
      line(wipe, `var(--${colour}-light)`, 27, 0.45) + line(wipe, `var(--${colour}-dark)`, 17, 0.55) +
      at(0, -3, line(wipe, `var(--${colour}-light)`, 1.8, 0.6)) + at(1, 3, line(wipe, `var(--${colour}-deep)`, 2.4, 0.8)) +
      specks + (handprint ? at(roll(14, 24), roll(18, 26), hand, {turn: roll(-25, 30)}) : ''));
}

// For the broom: a fluffy heap with crumbs and stray hairs.
export function dustHeap(seed, size, {colour = 'stone', flat = 0.55} = {}) {
  const roll = chance(seed);
  const puff = (x, y, r) => dot(x + roll(-3, 3), y + roll(-2, 2), r + roll(-1, 2), `url(#${colour}-rich)`);
  const heap = puff(0, -9, 18) + puff(-19, 1, 15) + puff(20, 2, 14) + puff(-32, 10, 9) + puff(33, 11, 8) +
      puff(-10, 8, 13) + puff(11, 9, 12);
  const fluff = many(4, i => line(`M${i * 15 - 44} ${roll(-6, 10)}q5-8 10-2t-4 5`, `var(--${colour}-deep)`, 1.6, 0.7));
  const hairs = many(3, i => line(`M${i * 22 - 44} ${i === 2 ? -24 : -12}q${roll(-8, 8)}-9 ${roll(-6, 9)}-7`, `var(--${colour}-deep)`, 1.4));
  return sized(size, flat / 0.55, `<ellipse cy="15" rx="50" ry="13" fill="url(#shade)"/>
      <g stroke="var(--${colour}-deep)" stroke-width="3.5">${heap}</g>${heap}${fluff}${hairs}`) +
      at(0, size * flat * 0.3, crumbs(seed, size, {flat: flat * 0.45, grain: 0.6}));
}

// For the broom: scattered crumbs; `grain` scales each crumb.
export function crumbs(seed, size, {colour = 'wood', flat = 0.5, grain = 1} = {}) {
  const roll = chance(seed + 500);
  return sized(size, 1, many(11, i => {
    const [x, y] = polar(i * 137.5, 14 * Math.sqrt(i));
    const r = grain * roll(4, 12 - i * 0.6);
    const crumb = blob(roll, r, r * 0.8, {lobes: 6});
    return at(x, y * flat, at(0.6, 1.4, fill(crumb, `var(--${colour}-deep)`)) + fill(crumb, `url(#${colour}-ball)`));
  }));
}

const leafShapes = [
  'M-38 0Q-26-30 6-24Q32-18 50 0Q30 20 4 24Q-26 28-38 0Z',
  'M-34 0Q-38-14-30-30L-16-22L-2-42L6-24L26-28L24-13L50 0L24 13L26 28L6 24L-2 42L-16 22L-30 30Q-38 14-34 0Z',
  'M-38 0Q-34-20-20-14Q-16-36-1-21Q12-38 19-18Q38-26 35-9Q52-8 50 0Q52 8 35 9Q38 26 19 18Q12 38-1 21Q-16 36-20 14Q-34 20-38 0Z',
];

// For the broom: one fallen leaf, whose shape and autumn colour follow the seed.
export function leaf(seed, size, {colour = ['orange', 'red', 'yellow', 'brick'][seed % 4], flat = 0.8} = {}) {
  const turn = chance(seed)(0, 360);
  const shape = leafShapes[seed % leafShapes.length];
  const body = `<path d="${shape}" fill="url(#${colour}-down)" stroke="var(--${colour}-deep)" stroke-width="2.5"/>` +
      line('M-50 4Q-38 0 36 0M-22 0L-6-16M-22 0L-6 16M2 0L16-12M2 0L16 12', `var(--${colour}-deep)`, 3, 0.8);
  return sized(size, flat, at(2, 6, fill(shape, 'var(--shadow)', 0.25), {turn}) + at(0, 0, body, {turn}));
}

// For the vacuum: a shining puddle with ripples and stray drops.
export function puddle(seed, size, {colour = 'sky', flat = 0.42} = {}) {
  const roll = chance(seed);
  const water = (d, depth) => at(0, depth, fill(d, `var(--${colour}-deep)`)) +
      `<path d="${d}" fill="url(#${colour}-rich)" stroke="var(--${colour}-deep)" stroke-width="1.2"/>`;
  const drops = many(4, i => at(...polar(i * 90 + roll(25, 65), roll(50, 55)), water(blob(roll, 5, 6, {lobes: 5}), 2)));
  const ripple = r => `<circle r="${r}" fill="none" stroke="var(--${colour}-light)" stroke-width="1.8" opacity="${1 - r / 30}"/>`;
  return sized(size, flat, water(blob(roll, 54, 52, {lobes: 12, unevenness: 0.4}), 4) + drops +
      at(roll(4, 12), roll(0, 8), ripple(7) + ripple(16)) +
      line('M-30-4Q-26-20-10-23M-2-24H2', 'var(--white-light)', 4.5, 0.9));
}

// A spider's web. It fans out `from` one angle `to` another, clockwise from the right: 0 to 90 fills
// an upper left corner, 90 to 180 an upper right one, 0 to 180 hangs from a beam, 0 to 360 is a wheel.
export function cobweb(seed, size, {colour = 'white', flat = 1, from = 0, to = 360, spider = true} = {}) {
  const roll = chance(seed);
  const wheel = to - from >= 360;
  const gaps = Math.max(4, Math.round((to - from) / 40));
  const radius = to - from > 90 ? 50 : 100;
  const spokes = series(gaps + 1, i => [from + (i - 1) * (to - from) / gaps, radius * roll(0.88, 1)]);
  if (wheel) spokes[gaps][1] = spokes[0][1];
  const ring = share => `M${polar(spokes[0][0], spokes[0][1] * share)}` + spokes.slice(1).map(([angle, reach], i) =>
      `Q${polar((angle + spokes[i][0]) / 2, reach * share * 0.78)} ${polar(angle, reach * share)}`).join('');
  const threads = spokes.map(spoke => `M0 0L${polar(...spoke)}`).join('') + [0.24, 0.45, 0.66, 0.87].map(ring).join('');
  const [x, y] = polar(wheel ? 50 : (from + to) / 2, radius * 0.5);
  const legs = line('M3-3Q10-11 13-5M4-1Q12-4 14 2M4 2Q11 2 12 8M3 4Q8 7 7 12', 'var(--navy-deep)', 1.7);
  const eye = side => dot(side * 2.8, 1, 2.6, 'var(--white-light)') + dot(side * 2.5, 1.6, 1.2, 'var(--navy-deep)');
  const owner = `${legs}<g transform="scale(-1 1)">${legs}</g>${dot(0, 0, 7.5, 'url(#navy-ball)')}${eye(-1)}${eye(1)}`;
  return sized(size, flat, at(wheel ? 0 : -x, wheel ? 0 : -y,
      fill(`${ring(0.87)}L0 0Z`, 'var(--slate-light)', 0.28) + line(threads, 'var(--slate)', 3.2, 0.55) +
      line(threads, `var(--${colour}-light)`, 1.5) + (spider ? at(x, y, owner) : '')));
}

// For the brush: a caked patch with clods and cracks. Try colour 'slate' for soot, 'pine' for moss.
export function mud(seed, size, {colour = 'mud', flat = 0.5} = {}) {
  const roll = chance(seed);
  const cake = blob(roll, 46, 44, {lobes: 14, unevenness: 0.4});
  const clod = (reach, r) => i => {
    const shape = blob(roll, r * roll(0.7, 1.2), r, {lobes: 6});
    return at(...polar(i * 137.5 + seed * 40, roll(...reach)),
              at(0.5, 2, fill(shape, `var(--${colour}-deep)`)) + fill(shape, `url(#${colour}-ball)`));
  };
  return sized(size, flat, fill(blob(roll, 54, 52, {lobes: 12, unevenness: 0.25}), `var(--${colour})`, 0.4) +
      at(0, 4, fill(cake, `var(--${colour}-deep)`)) + fill(cake, `url(#${colour}-rich)`) +
      at(-6, -7, fill(blob(roll, 26, 20), `var(--${colour}-light)`, 0.45)) +
      at(0, 0, line('M-24 4L-12 0L-5 9L9 5L20 13M-12 0L-9-13M9 5L15-8', `var(--${colour}-deep)`, 1.8, 0.7), {turn: roll(0, 180)}) +
      many(4, clod([14, 28], 7)) + many(8, clod([40, 48], 4.5)));
}

// For the spray: a glossy splash of paint or sauce, which runs if `drips` is set.
export function splat(seed, size, {colour = 'purple', flat = 1, drips = flat > 0.7} = {}) {
  const roll = chance(seed);
  const arms = series(9, i => [i * 40 + roll(-10, 10), roll(28, 42), roll(4, 7)]);
  const outline = `M${polar(20, 21)}` + arms.map(([angle, reach], i) =>
      `Q${polar(angle - 5, 21)} ${polar(angle - 7, reach - 6)}C${polar(angle - 13, reach + 8)} ${polar(angle + 13, reach + 8)} ` +
      `${polar(angle + 7, reach - 6)}Q${polar(angle + 5, 21)} ${polar(i * 40 + 60, 21)}`).join('');
  const drops = arms.filter((_, i) => i % 2).map(([angle, , r]) => [...polar(angle + 20, roll(40, 46)), r * 0.6]);
  const runs = drips ? [[-9, roll(44, 54)], [11, roll(36, 46)]] : [];
  const paint = tone => fill(outline, tone) + drops.map(drop => dot(...drop, tone)).join('') +
      runs.map(([x, y]) => line(`M${x} 10V${y}`, tone, 5) + dot(x, y, 4.2, tone)).join('');
  return sized(size, flat, at(0.8, 2, paint(`var(--${colour}-deep)`)) + paint(`var(--${colour}-dark)`) +
      at(-1, -2, fill(outline, `var(--${colour})`), {scale: 0.78}) +
      line('M-13-2Q-11-11-3-13M3-13.5H4', `var(--${colour}-light)`, 3.5));
}
