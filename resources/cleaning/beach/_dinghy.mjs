// The rubber dinghy, about 570 x 220 around the origin. Its tube is a row of discs, so that it can
// go soft around the valve: `sag` runs from 0 (pumped up) to 1 (flat).
import {at, series} from '../../look/_kit.mjs';

export const valve = [93, 76];

const curve = (value, power) => Math.sign(value) * Math.abs(value) ** power;
const round = value => Math.round(value * 10) / 10;

// The tube's middle and radius at an angle: the near side for 0 to 180 degrees, the bow at 180.
function section(degrees, sag) {
  const [cos, sin] = [Math.cos, Math.sin].map(axis => axis(degrees * Math.PI / 180));
  const x = 240 * cos * (cos > 0 ? 1 + 0.25 * sin ** 2 : 1);  // The stern is blunter than the bow.
  const soft = sin > 0 ? sag * Math.max(0, 1 - ((x - 110) / 105) ** 2) ** 1.5 : 0;
  const y = 4 + 66 * curve(sin, cos > 0 ? 0.7 : 0.85) - 16 * Math.max(0, -cos) ** 4;
  // A flat stretch slumps onto the sand in uneven folds.
  const slump = 30 + 5 * Math.sin(x / 6) + 3 * Math.sin(x / 2.3);
  return {x, y: y + soft * slump, r: (41 + 5 * sin) * (1 - 0.72 * soft), soft};
}

function tube(from, to, sag) {
  const sections = series((to - from) * 2 + 1, i => section(from + (i - 1) / 2, sag));
  // The shine goes where the tube goes soft, so a flat stretch looks dull as well as low.
  const layer = (colour, share, lift, dulled = 0) => `<g fill="var(--${colour})">${sections.map(({x, y, r, soft}) =>
      `<circle cx="${round(x)}" cy="${round(y - r * lift)}" r="${round(r * share * (1 - dulled * soft))}"/>`).join('')}</g>`;
  return layer('orange-deep', 1.04, 0) + layer('orange-dark', 1, 0) + layer('orange', 0.84, 0.14, 0.5) +
      layer('orange-light', 0.42, 0.42, 1) + layer('yellow-light', 0.07, 0.58, 1);
}

// A grab rope that hangs in loops along the near side.
function rope(sag) {
  const eyes = [160, 136, 114, 95, 83, 56, 26].map(degrees => section(degrees, sag)).map(({x, y, r}) => [x, y + r * 0.1]);
  const loops = eyes.slice(1).map(([x, y], i) => `Q${(x + eyes[i][0]) / 2} ${(y + eyes[i][1]) / 2 + 34} ${x} ${y}`);
  const line = paint => `<path d="M${eyes[0]}${loops.join('')}" fill="none" ${paint}/>`;
  return line('stroke="var(--orange-deep)" stroke-width="7" opacity=".5"') + line('stroke="var(--cream-light)" stroke-width="4"') +
      eyes.map(([x, y]) => `<circle cx="${x}" cy="${y}" r="8" fill="url(#teal-ball)" stroke="var(--teal-deep)" stroke-width="2"/>`).join('');
}

const creases = sag => `<g fill="none" stroke="var(--orange-deep)" stroke-linecap="round" opacity="${Math.min(1, sag * 1.2)}">
    <path d="M40 70q14 14 4 34M62 80q10 12 0 28M84 86q6 12-2 24M108 88q-8 12 0 24M130 84q-10 12-2 26M152 76q-12 14-4 30M176 62q-12 16-6 32"
          stroke-width="3.5"/>
    <path d="M52 92l10-6M96 100l12-4M140 98l10-8M74 104l8-6M120 106l8-4" stroke-width="2.5"/></g>`;

const floor = `<rect x="-236" y="-66" width="476" height="156" rx="78" fill="var(--wood-deep)"/>
    <path d="M-200-8H220M-200 16H220M-180 40H210M-100 64H190" stroke="var(--wood-dark)" stroke-width="20"/>`;
const bench = `<path d="M-62-42H-6L-12 30H-76Z" fill="var(--teal-deep)" transform="translate(3 7)"/>
    <path d="M-62-42H-6L-12 30H-76Z" fill="url(#teal-pale)"/><path d="M-34-42L-44 30" stroke="var(--teal-dark)" stroke-width="2"/>`;
const stem = `<path d="M0 0V-12" stroke="var(--slate-dark)" stroke-width="9"/><ellipse cy="2" rx="13" ry="7" fill="url(#slate-down)"/>
    <ellipse cy="-14" rx="8" ry="5" fill="url(#white-down)" stroke="var(--slate-dark)" stroke-width="1.5"/>`;

export const dinghy = sag => `<ellipse cx="10" cy="84" rx="310" ry="56" fill="url(#shade)"/>` +
    floor + tube(0, 360, sag) + bench + creases(sag) + rope(sag) + at(...valve, stem);
