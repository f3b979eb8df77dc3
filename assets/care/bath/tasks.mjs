// The bath tasks' icons and hint banners.
import { group, palette } from '../../art/index.mjs';
import { babyFigure, babyHead, dragGesture, hintBanner, rubGesture, taskIcon } from '../cards.mjs';
import { foam, mud, powderCloud, waterDrop } from './marks.mjs';
import { foldedTowel, heldTowel, powderTub, puff, shampoo, showerHead, soap } from './tools.mjs';

const { sky } = palette;
const spray = [[-16, 74], [-42, 70], [-8, 104], [-36, 102], [-64, 98]].map(([x, y]) => waterDrop(x, y, 11));

export default [
  taskIcon('ui_tsbic_12.png', sky, group({ x: -27, y: -37, scale: 0.48 }, shampoo())),
  taskIcon('ui_tsbic_9.png', sky, group({ y: 2, rotate: -12, scale: 0.43 }, soap)),
  taskIcon('ui_tsbic_10.png', sky, group({ x: -6, y: -43, scale: 0.37 }, showerHead, spray)),
  taskIcon('ui_tsbic_21.png', sky, group({ x: -25, y: -33, scale: 0.45 }, foldedTowel)),
  taskIcon('ui_tsbic_11.png', sky, group({ scale: 0.52 }, powderTub)),

  hintBanner('tsb_qx_1.png', sky, babyHead(-26, 18, 42), group({ x: -10, y: -6, scale: 0.4 }, mud()),
    group({ x: 22, y: -20, scale: 0.5 }, shampoo()), dragGesture([46, -30], [20, -68], [-6, -36])),
  hintBanner('tsb_qx_2.png', sky, babyFigure(-28, 4, 0.95), group({ x: -26, y: 6, scale: 0.32 }, mud()),
    group({ x: 42, y: 36, rotate: -15, scale: 0.36 }, soap), dragGesture([46, 4], [38, -34], [6, -14])),
  hintBanner('tsb_qx_3.png', sky, babyHead(-26, 28, 36, 'asleep'), group({ x: -30, y: -4, scale: 0.42 }, foam(1)),
    group({ x: 28, y: -72, scale: 0.5 }, showerHead, spray), rubGesture(44, 50, 16)),
  hintBanner('tsb_qx_4.png', sky, babyFigure(-28, 4, 0.95), [[-38, 4], [-22, 10]].map(([x, y]) => waterDrop(x, y, 8)),
    group({ x: 30, y: -42, scale: 0.38 }, heldTowel), rubGesture(40, 42, 18)),
  hintBanner('tsb_qx_5.png', sky, babyFigure(-28, 4, 0.95), group({ x: 30, y: -2, scale: 0.52 }, powderCloud(0), puff),
    rubGesture(40, 48, 18)),
];
