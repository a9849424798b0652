// Kinds of table row for rooms and their task popups.
import {at, narrow, picture} from '../look/_kit.mjs';

export const shadowed = body => `<g filter="url(#drop)">${body}</g>`;
export const tinted = (id, material) => `<use href="#${id}" color="var(--${material})"/>`;

// A loose thing with a soft shadow, trimmed. Give `narrow` for one that is at plain scale in a room.
// A small one keeps a clear border around it, so that in a room its box is still 50 units a side.
export const thing = (name, body, {narrow: factor = narrow.roomInterface, ...pose} = {}) =>
    picture(name, [320, 320], shadowed(at(0, 0, body, pose)), {narrow: factor, trim: true, least: [72, 58]});

// A popup's sprite, drawn around the origin unless another centre is given.
export const sprite = (name, size, body, centre = [0, 0]) => picture(name, size, body, {narrow: narrow.popup, centre});

// `body`, drawn around the origin, at one of the game's points in a popup's scene.
export const placed = ([x, y], body) => at(x * narrow.popup, 768 - y, body);

// A popup's sprite that must line up with others: `body` is drawn in the popup's scene, and the
// picture is cut out around the point where the game puts it.
export const cutOut = (name, [x, y], size, body) => sprite(name, size, body, [x * narrow.popup, 768 - y]);

// The share of `body` that lies within `shape`. The opacity flattens the layers before they are
// cut, or the lower ones would bleed through along the edge.
export const within = (shape, body, id = 'within') =>
    `<clipPath id="${id}">${shape}</clipPath><g clip-path="url(#${id})"><g opacity=".999">${body}</g></g>`;

// How far a popup's tray reaches above the game's point for it, (510, 233), over the frame's lower
// rim, and its outline in the popup's scene: the outer slabs of the tray in fittings.mjs.
export const trayRise = 24;
const trayOutline = `<rect x="${510 * narrow.popup - 340}" y="${768 - 233 - 64 - trayRise}" width="680"
    height="${128 + trayRise}" rx="44"/>`;

// A picture that fills the inside of the popup's frame when the game puts it at (x, y), all but where
// the tray lies, if the popup has one: the game draws the picture over the tray, which must still be
// seen whole. `body` is drawn in the popup's scene.
export function backdrop(name, [x, y], body, {overTray = true} = {}) {
  const span = (low, middle, high) => 2 * Math.ceil(Math.max(middle - low, high - middle));
  const inside = 'x="243" y="120" width="684" height="349" rx="30"';
  const shade = `<rect ${inside} fill="none" stroke="var(--shadow)" stroke-width="7" opacity=".18"/>`;
  const tray = overTray ? `<g fill="#000">${trayOutline}</g>` : '';
  const open = `<mask id="frame-open"><rect ${inside} fill="#fff"/>${tray}</mask>`;
  return cutOut(name, [x, y], [span(243, x * narrow.popup, 927), span(120, 768 - y, 469)],
                `${open}<g mask="url(#frame-open)"><g opacity=".999">${body + shade}</g></g>`);
}

// A tool on the tray. One that the game places high is drawn `sink` lower, so that it lies inside.
export const trayTool = (name, [width, height], body, {sink = 0, ...pose} = {}) =>
    sprite(name, [width, height + 2 * sink], shadowed(at(0, sink, body, pose)));

// A room's task object, which is `size` large whatever is drawn on it.
export const fixture = (name, size, body) => picture(name, size, body, {narrow: narrow.roomPlain});

// A drawing from a popup's scene, with its point (x, y) brought to the origin.
export const recentred = (body, [x, y], pose) => at(0, 0, at(-x, -y, body), pose);
