// The eight places of the room chooser. All points are the map's own, with y pointing down.
import {at, button, lettering, part, picture, roundButton, slab} from '../../look/_kit.mjs';

// `centre` is where the game puts the picture, so its `size` has to reach the drawing's farthest edge.
// `hit` is the size of the tap area, which the game centres elsewhere and, for two places, enlarges by half.
const places = [
  {name: 'Bedroom', colour: 'purple', drawing: at(279, 500, part('map-bedroom')), sign: [279, 522],
   centre: [276, 348], size: [360, 400], hit: [284, 456]},
  {name: 'Kitchen', colour: 'red', drawing: at(559, 353, part('map-kitchen')), sign: [559, 375],
   centre: [555, 218], size: [380, 364], hit: [280, 512]},
  {name: 'Bathroom', colour: 'blue', drawing: at(871, 520, part('map-bathroom')), sign: [871, 542],
   centre: [852, 366], size: [410, 404], hit: [306, 524]},
  {name: 'Garden', colour: 'pink', drawing: part('map-garden'), sign: [1326, 722],
   centre: [1222, 521], size: [750, 450], hit: [580, 410]},
  {name: 'Beach', colour: 'orange', drawing: part('map-beach'), sign: [2620, 494],
   centre: [2563, 379], size: [580, 480], hit: [540, 408]},
  {name: 'Camp', colour: 'pine', drawing: part('map-camp'), sign: [1880, 466],
   centre: [1820, 315], size: [590, 350], hit: [420 / 1.5, 456 / 1.5]},
  {name: 'Pool', colour: 'teal', drawing: part('map-pool'), sign: [2254, 732],
   centre: [2353, 562], size: [720, 390], hit: [540 / 1.5, 228 / 1.5]},
  {name: 'Bus', colour: 'orange', drawing: at(-26, 0, part('map-bus')), sign: [1338, 312],
   centre: [1366, 203], size: [550, 270], hit: [490, 376]},
];

const signboard = (name, colour) =>
    button(64 + name.length * 14, 46, colour, at(0, -1, lettering(name, 25, {edge: colour})), 16);

export default [
  places.map(({name, colour, drawing, sign, centre, size, hit}, i) => [
    picture(`LS_Item_${i + 1}.png`, size, drawing + at(...sign, signboard(name, colour)), {centre}),
    picture(`LS_Item_Dummy_${i + 1}.png`, hit, slab(...hit, 0, 'fill="#fff"')),
  ]),
  roundButton('MLS_PlayBtn.png', 74, 'green', 'play'),
];
