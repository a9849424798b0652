// Table rows for the things that lie about in a room and for the pieces of a task popup.
import {at, narrow, picture} from '../look/_kit.mjs';

export const shadowed = body => `<g filter="url(#drop)">${body}</g>`;
export const tinted = (id, material) => `<use href="#${id}" color="var(--${material})"/>`;

// A loose thing with a soft shadow, trimmed. `narrow` is 1.42 for a thing at plain scale in a room.
export const loose = (name, body, {narrow: factor = narrow.roomInterface, ...pose} = {}) =>
    picture(name, [320, 320], shadowed(at(0, 0, body, pose)), {narrow: factor, trim: true});

// A popup's piece on a canvas of its own, so that the frames of a set line up.
export const piece = (name, size, body, centre = [0, 0]) => picture(name, size, body, {narrow: narrow.popup, centre});

// A tool that the game places high on the tray, drawn `sink` lower so that it lies inside.
export const onTray = (name, [width, height], sink, body, pose) =>
    piece(name, [width, height + 2 * sink], shadowed(at(0, sink, body, pose)));

// A picture that fills the inside of the popup's frame when the game puts it at (x, y). `body` is
// drawn in the popup's coordinates.
export function backdrop(name, [x, y], body) {
  const centre = [x * narrow.popup, 768 - y];
  const size = [682 + 2 * Math.abs(centre[0] - 585), 348 + 2 * Math.abs(centre[1] - 294)];
  const inside = 'x="245" y="121" width="680" height="346" rx="30"';
  return piece(name, size, `<clipPath id="popup-inside"><rect ${inside}/></clipPath>
      <g clip-path="url(#popup-inside)">${body}
        <rect ${inside} fill="none" stroke="var(--shadow)" stroke-width="7" opacity=".18"/></g>`, centre);
}
