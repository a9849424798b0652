// Renders a finished SVG document to a PNG at two pixels for each design unit.
//
// The root element says how: `viewBox` is the drawing's extent in true proportions, `data-narrow`
// the factor by which the screen will widen it again, and `data-trim` asks for the empty border
// to be cut away. `data-least="W H"` keeps a trimmed picture at least that large, in the units of
// the viewBox, by leaving as much clear border on either side of the drawing.
import fs from 'node:fs';
import zlib from 'node:zlib';

import {run} from './run.mjs';

const pixelsPerUnit = 2;
const method = fs.readFileSync(new URL(import.meta.url), 'utf8');

function rasterise(svg, box, width, height) {
  const root = `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"` +
      ` width="${width}" height="${height}" viewBox="${box.join(' ')}" preserveAspectRatio="none"` +
      ` font-family="Lilita One" stroke-linecap="round" stroke-linejoin="round">`;
  return run('rsvg-convert', [], svg.replace(/<svg\b[^>]*>/, root));
}

// rsvg misjudges the width of text when the two axes are scaled apart, and so sets it off centre.
// A drawing with anchored text is therefore drawn in true proportions first and narrowed afterwards.
async function render(svg, box, width, height) {
  const trueWidth = Math.round(height * box[2] / box[3]);
  if (trueWidth === width || !svg.includes('text-anchor')) return rasterise(svg, box, width, height);
  const png = await rasterise(svg, box, trueWidth, height);
  const image = `<image width="${trueWidth}" height="${height}" href="data:image/png;base64,${png.toString('base64')}"/>`;
  return rasterise(`<svg>${image}</svg>`, [0, 0, trueWidth, height], width, height);
}

function paeth(left, up, corner) {
  const [a, b, c] = [left, up, corner].map(value => Math.abs(left + up - corner - value));
  return a <= b && a <= c ? left : b <= c ? up : corner;
}

// The smallest pixel rectangle [left, top, right, bottom) that holds everything visible.
function inkOf(png, width, height) {
  const hasAlpha = png[25] === 6;
  if (!hasAlpha) return [0, 0, width, height];
  const chunks = [];
  for (let at = 8; at < png.length; at += png.readUInt32BE(at) + 12) {
    if (png.toString('latin1', at + 4, at + 8) !== 'IDAT') continue;
    chunks.push(png.subarray(at + 8, at + 8 + png.readUInt32BE(at)));
  }
  const data = zlib.inflateSync(Buffer.concat(chunks));
  let ink = [width, height, 0, 0];
  let above = new Uint8Array(width);
  for (let y = 0; y < height; y++) {
    const start = y * (4 * width + 1);
    const filter = data[start];
    const row = new Uint8Array(width);
    for (let x = 0; x < width; x++) {
      const left = row[x - 1] ?? 0;
      const guess = filter === 4 ? paeth(left, above[x], above[x - 1] ?? 0)
                                 : [0, left, above[x], (left + above[x]) >> 1][filter];
      row[x] = data[start + 4 * x + 4] + guess;
    }
    const first = row.findIndex(alpha => alpha > 4);
    const last = row.findLastIndex(alpha => alpha > 4);
    if (first >= 0) ink = [Math.min(ink[0], first), Math.min(ink[1], y), Math.max(ink[2], last + 1), y + 1];
    above = row;
  }
  if (ink[2] === 0) throw new Error('nothing is drawn');
  return ink;
}

export function pictureAsset(name, svg) {
  const root = svg.match(/<svg\b[^>]*>/)?.[0] ?? '';
  const attribute = key => root.match(new RegExp(`\\s${key}="([^"]*)"`))?.[1];
  const box = attribute('viewBox')?.trim().split(/\s+/).map(Number);
  if (box?.length !== 4) throw new Error(`${name} has no viewBox`);
  const narrowing = Number(attribute('data-narrow') ?? 1);
  const width = Math.round(box[2] / narrowing * pixelsPerUnit);
  const height = Math.round(box[3] * pixelsPerUnit);
  const least = (attribute('data-least') ?? '0 0').trim().split(/\s+/).map(Number)
      .map((units, axis) => Math.ceil(units / (axis ? 1 : narrowing) * pixelsPerUnit));

  async function make(file) {
    let png = await render(svg, box, width, height);
    if (attribute('data-trim') === 'true') {
      const [left, top, right, bottom] = inkOf(png, width, height);
      const [unitX, unitY] = [box[2] / width, box[3] / height];
      const [w, h] = [right - left + 2, bottom - top + 2];  // A clear pixel keeps edges smooth.
      const [wide, tall] = [Math.max(w, least[0]), Math.max(h, least[1])];
      const tight = [box[0] + (left - 1 - (wide - w) / 2) * unitX, box[1] + (top - 1 - (tall - h) / 2) * unitY,
                     wide * unitX, tall * unitY];
      png = await render(svg, tight, wide, tall);
    }
    fs.writeFileSync(file, png);
  }
  return {name, recipe: method + svg, effort: width * height, make};
}
