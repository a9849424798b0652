// Turns a level's table of objects into their pictures and the property list of their names.
//
// A row is [name, drawing, size, manner], and rows are numbered from 1 in the order of the level's
// positions. `drawing` is a stock prop, or "#id" for one of our own from _objects.svg. `size` is
// the side of its square on the 1280 x 768 screen. `manner` may hold:
//
//   aloft      it hangs, flies or swims
//   turn       degrees; unless it is aloft, a turned thing lies on the ground or leans
//   mirrored   it faces the other way
//   box        [width, height] of the picture, untrimmed
//   reach      [width, height] in design units, for a thing whose neighbours stand too close
//
// However thin the drawing, its picture, which is its hit box, is at least `reach` design units
// each way (some 7 mm on a phone), unless the row says less.
import {narrow, picture, plist} from '../look/_kit.mjs';

const fingerWidth = 48;

export const aloft = true;
export const mirrored = true;

// The shadow belongs to the object's picture, so that it leaves when the object is found.
const footShadow = `
  <filter id="foot-shadow" x="-.2" y="-.2" width="1.4" height="1.4" primitiveUnits="objectBoundingBox"
          color-interpolation-filters="sRGB">
    <feFlood x=".14" y=".88" width=".76" height=".13" flood-color="var(--shadow)" flood-opacity=".42"/>
    <feGaussianBlur x="-.2" y="-.2" width="1.4" height="1.4" stdDeviation=".05 .025"/>
    <feComposite x="-.2" y="-.2" width="1.4" height="1.4" in="SourceGraphic"/>
  </filter>`;

const filtered = (filter, body) => `<g filter="url(#${filter})">${body}</g>`;

function objectPicture(file, [, drawing, size, {turn = 0, mirrored = false, aloft = false, box, reach} = {}]) {
  const [width, height] = reach ?? [fingerWidth, fingerWidth];
  const least = [width * narrow.plain, height];
  const link = drawing.startsWith('#') ? drawing : `#noto-${drawing}`;
  const shape = `<use href="${link}" x="${-size / 2}" y="${-size / 2}" width="${size}" height="${size}"
                      transform="rotate(${turn}) scale(${mirrored ? -1 : 1} 1)"/>`;
  const lit = filtered('drop', shape);
  const grounded = turn ? filtered('drop', lit) : footShadow + filtered('foot-shadow', lit);
  const canvas = box?.map((side, axis) => Math.max(side, least[axis])) ?? [size * 1.6, size * 1.6];
  return picture(file, canvas, aloft ? lit : grounded, {narrow: narrow.plain, trim: !box, least});
}

export function hiddenObjects(level, namesFile, rows) {
  const names = Object.fromEntries(rows.map(([name], i) => [`Item_${i + 1}`, name]));
  return [
    rows.map((row, i) => objectPicture(`HO_PA${level}_Obj_${i + 1}.png`, row)),
    plist(namesFile, {NameList: names}),
  ];
}
