// The fridge popup: stains, cobwebs, and six fruits that are rotten, missing and then fresh.
import {at, part, series, stock} from '../../look/_kit.mjs';
import {cobweb, dirt, smear} from '../_dirt.mjs';
import {backdrop, shadowed, sprite} from '../_rows.mjs';

// The sizes stand each fruit on its shelf.
const fruits = [['red-apple', 54], ['tangerine', 56], ['grapes', 62], ['pear', 58], ['strawberry', 58], ['banana', 50]];

const fruit = ([icon, size], i) => {
  const row = (state, body) => sprite(`PA3_Fridge_Fruit_${state}_${i + 1}.png`, [72, 66], body);
  const filtered = filter => `<g filter="url(#${filter})">${stock(icon, size)}</g>`;
  return [
    row('Trash', filtered('gone-off') + part('mould-spots') + at(26, -19, part('fruit-fly'))),
    row('Shadow', filtered('fruit-outline')),
    row('Fresh', stock(icon, size)),
  ];
};

const webs = [[92, {from: 90, to: 180}], [66, {from: 0, to: 90, spider: false}], [96, {}]];

const duster = at(0, 46, '<use href="#tool-shaft" transform="scale(1 .3)"/><use href="#tool-grip" y="-26" color="var(--teal)"/>', {turn: 180}) +
    part('tool-duster-head');

export default [
  backdrop('PA3_Fridge_BG.png', [521, 468], part('kitchen-wall') + part('open-fridge')),
  fruits.map(fruit),
  series(6, i => dirt(`PA3_Fridge_Towel_Dust_${i}.png`,
                      smear(i + 40, i > 3 ? 84 : 68, {colour: i % 2 ? 'wood' : 'brick', flat: 0.7, handprint: i === 5}))),
  webs.map(([size, shape], i) => dirt(`PA3_Fridge_Web_${i + 1}.png`, cobweb(i + 1, size, shape))),
  // Held by its lower right corner, with the feathers over the rub marker.
  sprite('PA3_Fridge_PnlTool_2.png', [118, 110], shadowed(at(-10, -14, duster, {turn: -46, scale: 0.76}))),
  sprite('PA3_Fridge_PnlTool_3.png', [140, 120], part('fruit-basket')),
];
