// What the tables of pictures are made with: rows, lettering, buttons, panels and seeded chance.
// Drawing functions return SVG markup centred on the origin, with y pointing down.

// How much wider the screen shows a sprite than its picture, by where the sprite stands.
export const narrow = {interface: 1, plain: 1.25, roomInterface: 1.136, roomPlain: 1.42, popup: 1.136};

// A table row: `body` on a canvas of width x height around `centre`.
export function picture(name, [width, height], body, {narrow = 1, trim = false, least, centre = [0, 0]} = {}) {
  const box = [centre[0] - width / 2, centre[1] - height / 2, width, height].join(' ');
  const keep = least ? ` data-least="${least.join(' ')}"` : '';
  return {name, svg: `<svg viewBox="${box}" data-narrow="${narrow}" data-trim="${trim}"${keep}>${body}</svg>`};
}

export const at = (x, y, body, {turn = 0, scale = 1} = {}) =>
    `<g transform="translate(${x} ${y}) rotate(${turn}) scale(${scale})">${body}</g>`;

export const part = id => `<use href="#${id}"/>`;

export const stock = (icon, size) =>
    `<use href="#noto-${icon}" x="${-size / 2}" y="${-size / 2}" width="${size}" height="${size}"/>`;

// A table row for a stock drawing with a soft shadow, trimmed.
export function prop(name, icon, size, {turn = 0, narrow = 1} = {}) {
  const body = `<g filter="url(#drop)">${at(0, 0, stock(icon, size), {turn})}</g>`;
  return picture(name, [size * 1.6, size * 1.6], body, {narrow, trim: true});
}

// [make(1), ..., make(count)]
export const series = (count, make) => Array.from({length: count}, (_, i) => make(i + 1));

// A repeatable source of numbers: chance(seed)(low, high).
export function chance(seed) {
  let state = Math.imul(seed + 1, 0x9e3779b1);
  return (low = 0, high = 1) => {
    state = (Math.imul(state, 1664525) + 1013904223) | 0;
    const mixed = Math.imul(state ^ (state >>> 15), 0x2c1b3c6d) >>> 0;
    return Math.round((low + (high - low) * mixed / 2 ** 32) * 100) / 100;
  };
}

// The path data of a rounded, uneven patch that stays within the given radii.
export function blob(roll, radiusX, radiusY, {lobes = 9, unevenness = 0.35} = {}) {
  const corners = series(lobes, i => {
    const angle = (i + roll(-0.25, 0.25)) * 2 * Math.PI / lobes;
    const reach = 1 - roll(0, unevenness);
    return [Math.cos(angle) * radiusX * reach, Math.sin(angle) * radiusY * reach];
  });
  const text = point => point.map(value => value.toFixed(1)).join(' ');
  const middle = i => text(corners[i].map((value, axis) => (value + corners[(i + 1) % lobes][axis]) / 2));
  return `M${middle(lobes - 1)}${corners.map((corner, i) => `Q${text(corner)} ${middle(i)}`).join('')}Z`;
}

// Fat letters with a coloured edge and a lip.
export function lettering(text, size, {fill = 'var(--white-light)', edge = 'walnut'} = {}) {
  const line = (drop, paint) =>
      `<text y="${size * (0.35 + drop)}" font-size="${size}" text-anchor="middle" ${paint}>${text}</text>`;
  const outline = `fill="var(--${edge}-deep)" stroke="var(--${edge}-deep)" stroke-width="${size * 0.16}"`;
  return line(0.06, outline) + line(0, outline) + line(0, `fill="${fill}"`);
}

// A white sign for a button's face; the signs are the parts named glyph-*, 100 units across.
export function glyph(name, size, material) {
  const layer = (drop, tone) => at(0, drop, `<use href="#glyph-${name}" color="${tone}"/>`, {scale: size / 100});
  return layer(size * 0.06, `var(--${material}-deep)`) + layer(0, 'var(--white-light)');
}

export const slab = (width, height, radius, paint, y = 0) =>
    `<rect x="${-width / 2}" y="${y - height / 2}" width="${width}" height="${height}" rx="${radius}" ${paint}/>`;

// A glossy button with a cream rim and a darker lip, which fills width x height.
export function button(width, height, material, face = '', radius = height / 2) {
  const [rim, lip] = [Math.max(3, height * 0.05), height * 0.075];
  const [w, h] = [width - 2 - 2 * rim, height - 2 - 2 * rim - 1.5 * lip];
  const r = Math.min(radius - rim, h / 2);
  return slab(width - 2, height - 2, radius, 'fill="var(--cream-deep)"') +
      slab(width - 2, height - 2 - lip / 2, radius, 'fill="var(--cream-light)"', -lip / 4) +
      slab(w, h + lip, r + lip / 2, `fill="var(--${material}-deep)"`, -lip / 4) +
      slab(w, h, r, `fill="url(#${material}-down)"`, -lip * 0.75) +
      slab(w - r * 0.9, h * 0.42, Math.min(r, h * 0.21), 'fill="url(#gloss)"', -lip * 0.75 - h * 0.24) +
      at(0, -lip * 0.75, face);
}

export const roundButton = (name, size, material, sign, options) =>
    picture(name, [size, size], button(size, size, material, glyph(sign, size * 0.52, material)), options);

// A cream board in a studded frame, which fills width x height. `lowStuds` moves the lower two studs
// to (-x, y) and (x, y) from the middle.
export function panel(width, height, material = 'wood', {lowStuds} = {}) {
  const [w, h] = [width - 2, height - 10];
  const [x, y] = [w / 2 - 21, h / 2 - 21];
  const [lowX, lowY] = lowStuds ?? [x, y - 4];
  const studs = [[-x, -y - 4], [x, -y - 4], [-lowX, lowY], [lowX, lowY]].map(([cx, cy]) =>
      `<circle cx="${cx}" cy="${cy}" r="5.5" fill="url(#yellow-ball)" stroke="var(--${material}-deep)" stroke-width="1.5"/>`);
  return slab(w, h, 42, `fill="var(--${material}-deep)"`, 4) +
      slab(w, h, 42, `fill="url(#${material}-down)"`, -4) +
      slab(w - 9, h - 9, 38, 'fill="none" stroke="var(--white-light)" stroke-width="2.5" opacity=".35"', -4) +
      slab(w - 38, h - 38, 32, `fill="var(--${material}-deep)" opacity=".55"`, -4) +
      slab(w - 43, h - 43, 30, 'fill="var(--cream-dark)"', -4) +
      slab(w - 43, h - 50, 30, 'fill="url(#cream-pale)"', -0.5) + studs.join('');
}

// A heading on a ribbon, about `width` wide and twice the letters' size high.
export function ribbon(width, text, size, material = 'pink') {
  const [x, y, fold] = [width / 2 - size, size * 0.72, size * 0.4];
  const tail = `<path d="M${x - fold} ${fold - y}H${x + size}l${-fold} ${y}l${fold} ${y}H${x - fold}Z" fill="var(--${material}-dark)"/>
                <path d="M${x - fold} ${y + fold}L${x} ${y - 2}H${x - fold}Z" fill="var(--${material}-deep)"/>`;
  return `${tail}<g transform="scale(-1 1)">${tail}</g>` +
      slab(2 * x, 2 * y, 10, `fill="url(#${material}-down)"`) +
      slab(2 * x - 14, 2 * y - 12, 6, 'fill="none" stroke="var(--white-light)" stroke-width="2" stroke-dasharray="7 7" opacity=".55"') +
      at(0, -size * 0.03, lettering(text, size, {edge: material}));
}

// A table row for a property list of nested objects, strings, numbers and booleans.
export function plist(name, content) {
  const escaped = text => text.replaceAll('&', '&amp;').replaceAll('<', '&lt;');
  const xml = value => {
    if (typeof value === 'string') return `<string>${escaped(value)}</string>`;
    if (typeof value === 'number') return `<real>${value}</real>`;
    if (typeof value === 'boolean') return `<${value}/>`;
    const entries = Object.entries(value).map(([key, item]) => `<key>${escaped(key)}</key>${xml(item)}\n`);
    return `<dict>\n${entries.join('')}</dict>`;
  };
  return {name, text: `<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0">\n${xml(content)}\n</plist>\n`};
}
