// Kinds of table row for rooms and their task popups.
import {at, narrow, picture} from '../look/_kit.mjs';

export const shadowed = body => `<g filter="url(#drop)">${body}</g>`;

// Something that lies about in a room, trimmed.
export const thing = (name, body, pose) =>
    picture(name, [200, 200], shadowed(at(0, 0, body, pose)), {narrow: narrow.roomInterface, trim: true});

// A popup's sprite, drawn around the origin.
export const sprite = (name, size, body) => picture(name, size, body, {narrow: narrow.popup});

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
