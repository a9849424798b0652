// Kinds of table row for rooms and their task popups.
import {at, narrow, picture} from '../look/_kit.mjs';

export const shadowed = body => `<g filter="url(#drop)">${body}</g>`;

// Something that lies about in a room, trimmed.
export const thing = (name, body, pose) =>
    picture(name, [200, 200], shadowed(at(0, 0, body, pose)), {narrow: narrow.roomInterface, trim: true});

// A popup's sprite, drawn around the origin.
export const sprite = (name, size, body) => picture(name, size, body, {narrow: narrow.popup});

// `body`, drawn around the origin, at one of the game's points in a popup's scene.
export const placed = ([x, y], body) => at(x * narrow.popup, 768 - y, body);

// A popup's sprite that must line up with others: `body` is drawn in the popup's scene, and the
// picture is cut out around the point where the game puts it.
export const cutOut = (name, [x, y], size, body) =>
    picture(name, size, body, {narrow: narrow.popup, centre: [x * narrow.popup, 768 - y]});

// A backdrop, cut to the inside of the popup's frame.
export const framed = body => within('<rect x="243" y="120" width="684" height="349" rx="30"/>', body, 'frame');

// The share of `body` that lies within `shape`. The opacity flattens the layers before they are
// cut, or the lower ones would bleed through along the edge.
export const within = (shape, body, id = 'within') =>
    `<clipPath id="${id}">${shape}</clipPath><g clip-path="url(#${id})"><g opacity=".999">${body}</g></g>`;

// A row for a framed backdrop, just large enough around the point where the game puts it.
export function backdrop(name, [x, y], body) {
  const span = (low, middle, high) => 2 * Math.ceil(Math.max(middle - low, high - middle));
  return cutOut(name, [x, y], [span(243, x * narrow.popup, 927), span(120, 768 - y, 469)], framed(body));
}

export const trayTool = (name, size, body) => sprite(name, size, shadowed(body));

// A room's task object, which is `size` large whatever is drawn on it.
export const fixture = (name, size, body) => picture(name, size, body, {narrow: narrow.roomPlain});

// A drawing from a popup's scene, with its point (x, y) brought to the origin.
export const recentred = (body, [x, y], pose) => at(0, 0, at(-x, -y, body), pose);
