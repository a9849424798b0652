// The garden's two popups. Pieces that must line up are drawn in the popup's coordinates.
import {at, part} from '../../look/_kit.mjs';
import {mud} from '../_dirt.mjs';
import {backdrop, cutOut, recentred, trayTool} from '../_rows.mjs';

const leg = (n, id) => cutOut(`PA4_Chair_Part_${n}.png`, [527, 368], [116, 126], part(id));

export default [
  backdrop('PA4_Cage_Big.png', [515, 480], part('cage-scenery') + part('cage-whole')),
  cutOut('PA4_Cage_Dust.png', [515, 480], [240, 300], part('cage-grime')),
  cutOut('PA4_Cage_Crack.png', [521, 362], [90, 68], part('cage-split')),
  trayTool('PA4_Cage_PnlTool_2.png', [130, 100], at(-8, -2, part('cage-welder'), {scale: 0.95})),
  trayTool('PA4_Cage_PnlTool_2_1.png', [184, 104], at(14, 0, part('cage-welder-flame') + part('cage-welder'))),

  backdrop('PA4_Chair_Big_1.png', [498, 467], part('chair-scenery') + part('chair-frame')),
  leg(1, 'chair-leg-snapped'),
  leg(2, 'chair-leg'),
  leg(3, 'chair-leg-sawn'),
  trayTool('PA4_Chair_Dust_1.png', [104, 80], mud(41, 96, {flat: 0.7})),
  trayTool('PA4_Chair_Dust_2.png', [124, 60], mud(42, 116, {flat: 0.4})),
  trayTool('PA4_Chair_PanelTool_1.png', [120, 110], at(0, 0, part('chair-brush'), {turn: 42, scale: 0.85})),
  trayTool('PA4_Chair_UseTool_1.png', [150, 124], at(0, 0, part('chair-brush'), {turn: 32})),
  trayTool('PA4_Chair_PanelTool_2.png', [176, 84], at(0, 0, part('chair-saw'), {turn: -6, scale: 0.78})),
  trayTool('PA4_Chair_UseTool_2.png', [226, 110], at(0, 0, part('chair-saw'), {turn: 14})),
  // It lies on its side, and the game stands it up.
  trayTool('PA4_Chair_PanelTool_3.png', [134, 64], recentred(part('chair-leg'), [599, 393], {turn: -90, scale: 1.1})),
];
