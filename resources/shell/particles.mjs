// Every particle effect, and the small white pictures that they tint. The keys are described in
// src/engine/scene/ParticleSystem.h.
import {at, part, picture, plist} from '../look/_kit.mjs';
import {palette} from '../look/_palette.mjs';

const tones = (tone, ...materials) => materials.map(material => palette[material][tone].slice(1)).join(' ');
const party = tones('base', 'red', 'orange', 'yellow', 'lime', 'teal', 'blue', 'purple', 'pink');
const golden = `${tones('light', 'white', 'yellow')} ${tones('base', 'yellow')}`;

const mote = (name, body) => picture(`Particle_${name}.png`, [48, 48], body);
const halo = `<radialGradient id="halo"><stop stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>
              </radialGradient><circle r="24" fill="url(#halo)"/>`;
const effect = (name, look, keys) => plist(`${name}.plist`, {picture: `Particle_${look}.png`, ...keys});

export default [
  mote('Star', `<path d="M0-19L5.6-7.2L18.4-5.6L9 3.2L11.4 16L0 9.6L-11.4 16L-9 3.2L-18.4-5.6L-5.6-7.2Z"
                      fill="#fff" stroke="#fff" stroke-width="5"/>`),
  mote('Sparkle', at(0, 0, halo, {scale: 0.55}) + at(0, 0, part('sparkle'), {scale: 1.15})),
  mote('Glow', halo),
  mote('Dot', '<circle r="22" fill="#fff"/>'),
  mote('Confetti', '<rect x="-20" y="-10" width="40" height="20" rx="4" fill="#fff"/>'),

  // A step of cleaning is done.
  effect('tool_done', 'Star', {
    colours: golden, burst: 16, life: 0.7, lifeVariance: 0.2, radius: 8, speed: 240, speedVariance: 110,
    drag: 4, gravity: 90, startSize: 28, endSize: 8, sizeVariance: 0.4, spinVariance: 240,
  }),
  // A room is done.
  effect('PhaseCompleteParticle', 'Confetti', {
    colours: party, burst: 110, rate: 130, duration: 0.8, life: 2.2, lifeVariance: 0.5, spreadX: 60, angle: 90,
    angleVariance: 100, speed: 700, speedVariance: 450, drag: 1.9, gravity: 380, startSize: 22,
    sizeVariance: 0.35, spinVariance: 520,
  }),
  // The bottles turn this half way round.
  effect('cleaningSpray', 'Glow', {
    colours: tones('light', 'white', 'sky') + ' ' + tones('base', 'sky'), rate: 110, duration: -1, life: 0.42,
    lifeVariance: 0.1, angle: 180, angleVariance: 17, speed: 260, speedVariance: 70, drag: 2.4,
    startSize: 9, endSize: 40, sizeVariance: 0.4,
  }),
  effect('WeldingParticle', 'Sparkle', {
    colours: `${golden} ${tones('base', 'orange')}`, burst: 8, rate: 110, duration: -1, life: 0.45, lifeVariance: 0.2,
    angle: 90, speed: 220, speedVariance: 140, gravity: 520, startSize: 26, endSize: 6, sizeVariance: 0.5,
    spinVariance: 400,
  }),
  // A paid hint circles its object; shown at half size.
  effect('colorfulCircle', 'Dot', {
    colours: party, burst: 30, rate: 90, duration: -1, life: 0.8, lifeVariance: 0.15, radius: 112, speed: 16,
    startSize: 30, endSize: 12, sizeVariance: 0.3,
  }),
  // An object is found; shown at 0.3.
  effect('circle', 'Star', {
    colours: `${golden} ${tones('base', 'orange')}`, burst: 36, life: 0.7, radius: 50, speed: 800,
    speedVariance: 60, drag: 3.4, startSize: 90, endSize: 30, sizeVariance: 0.25, spinVariance: 200,
  }),
  // Draws the eye to the hint button, around its rim so as not to hide it; shown at 0.4.
  effect('cameraFlash', 'Sparkle', {
    colours: golden, burst: 3, rate: 9, duration: 0.5, life: 0.45, radius: 105, speed: 60,
    startSize: 50, endSize: 150, sizeVariance: 0.3, spinVariance: 40,
  }),
  // A booster arrives.
  effect('starBlast', 'Star', {
    colours: party, burst: 34, life: 0.9, lifeVariance: 0.25, radius: 20, speed: 420, speedVariance: 200,
    drag: 3, gravity: 160, startSize: 44, endSize: 12, sizeVariance: 0.4, spinVariance: 300,
  }),
  // Twinkles behind a won tile level.
  effect('bg_sparkle', 'Sparkle', {
    colours: `${golden} ${tones('light', 'pink', 'blue')}`, additive: true, burst: 14, rate: 26, duration: -1,
    life: 1.8, lifeVariance: 0.7, spreadX: 512, spreadY: 384, angle: 90, angleVariance: 20, speed: 22,
    startSize: 36, endSize: 8, sizeVariance: 0.5, spinVariance: 30,
  }),
];
