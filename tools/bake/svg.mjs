// Turns a drawing into a self-contained SVG document: fills in the palette's colours and adds the
// gradients, stock props and shared parts that the drawing refers to.
import fs from 'node:fs';
import path from 'node:path';

import {palette} from '../../resources/look/_palette.mjs';

const stock = JSON.parse(fs.readFileSync(
    new URL('node_modules/@iconify-json/noto/icons.json', import.meta.url), 'utf8'));

const idsIn = svg => [...svg.matchAll(/\sid="([^"]+)"/g)].map(match => match[1]);
const referencesIn = svg => [...svg.matchAll(/(?:href="#|url\(#)([^")]+)/g)].map(match => match[1]);
const withoutComments = svg => svg.replace(/<!--.*?-->/gs, '');

const gradientShapes = {
  down: ['linearGradient', 'x2="0" y2="1"', [[0, '-light'], [0.45, ''], [1, '-dark']]],
  across: ['linearGradient', '', [[0, '-light'], [0.45, ''], [1, '-dark']]],
  pale: ['linearGradient', 'x2="0" y2="1"', [[0, '-light'], [1, '']]],
  rich: ['linearGradient', 'x2="0" y2="1"', [[0, ''], [1, '-dark']]],
  ball: ['radialGradient', 'cx=".35" cy=".3" r=".8"', [[0, '-light'], [0.5, ''], [1, '-dark']]],
};

function gradient(id) {
  const [, material, shape] = id.match(/^(\w+)-(\w+)$/) ?? [];
  if (!(material in palette && shape in gradientShapes)) return undefined;
  const [tag, geometry, stops] = gradientShapes[shape];
  const body = stops.map(([at, tone]) => `<stop offset="${at}" stop-color="var(--${material}${tone})"/>`);
  return `<${tag} id="${id}" ${geometry}>${body.join('')}</${tag}>`;
}

function stockProp(id) {
  const name = id.match(/^noto-(.+)/)?.[1];
  const icon = stock.icons[stock.aliases?.[name]?.parent ?? name];
  if (!icon) return undefined;
  const box = `0 0 ${icon.width ?? stock.width} ${icon.height ?? stock.height}`;
  return `<symbol id="${id}" viewBox="${box}">${icon.body}</symbol>`;
}

function colour(_, material, tone = 'base') {
  const value = palette[material]?.[tone];
  if (!value) throw new Error(`the palette has no ${material} (${tone})`);
  return value;
}

// The files whose names start with an underscore: libraries of things that drawings can <use>.
export class Parts {
  constructor(files) {
    this.libraries = files.map(file => {
      const body = withoutComments(fs.readFileSync(file, 'utf8')).replace(/<\/?svg\b[^>]*>/g, '');
      return {folder: path.dirname(file), body, ids: new Set(idsIn(body))};
    });
  }

  // Of several libraries that define an id, the one nearest to the drawing's folder wins.
  #libraryOf(id, folder) {
    const nearness = library => (folder + path.sep).startsWith(library.folder + path.sep)
        ? library.folder.length : Number(path.basename(library.folder) === 'look');
    return this.libraries.filter(library => library.ids.has(id))
        .sort((a, b) => nearness(b) - nearness(a))[0]?.body;
  }

  complete(drawing, folder) {
    const svg = withoutComments(drawing);
    const defined = new Set(idsIn(svg));
    const wanted = referencesIn(svg);
    let definitions = '';
    for (const id of wanted) {
      if (defined.has(id)) continue;
      const found = gradient(id) ?? stockProp(id) ?? this.#libraryOf(id, folder);
      if (!found) throw new Error(`nothing defines #${id}`);
      definitions += found;
      for (const known of idsIn(found)) defined.add(known);
      wanted.push(...referencesIn(found));
    }
    return svg.replace(/<\/svg>\s*$/, () => `<defs>${definitions}</defs></svg>`)
        .replace(/var\(--(\w+)(?:-(\w+))?\)/g, colour);
  }
}
