// The diaper room's task icons and hint banners.
import { circle, group, palette, white } from '../../art/index.mjs';
import { babyFigure, dragGesture, hintBanner, rubGesture, taskIcon } from '../cards.mjs';
import { tissue } from '../tissues.mjs';
import { dirtyDiaper, freshDiaper } from './diapers.mjs';
import { germs } from './mess.mjs';
import { bin, foldedUnderpad, powderTub, puff, underpad } from './supplies.mjs';

const { lilac, pink } = palette;

const powder = [[-24, 20, 9], [-8, 28, 11], [10, 26, 8], [24, 18, 10]]
  .map(([x, y, r]) => [circle(x, y, r + 2, lilac.light), circle(x, y, r, white)]);

export default [
  taskIcon('ui_tsbic_4.png', pink, group({ x: -30, y: -26, scale: 0.52 }, foldedUnderpad)),
  taskIcon('ui_tsbic_5.png', pink, group({ x: -25, y: -34, scale: 0.36 }, bin)),
  taskIcon('ui_tsbic_7.png', pink,
    group({ x: -30, y: -35, scale: 0.4 }, powderTub, group({ x: 75, y: 44 }, puff(64, 42)))),
  taskIcon('ui_tsbic_6.png', pink, group({ y: 5, scale: [0.3, 0.34] }, freshDiaper)),

  hintBanner('tsb_hnb_1.png', pink,
    group({ x: 26, y: 32 }, underpad(92, 64)), babyFigure(26, 2, 0.95, 'sad'),
    group({ x: -70, y: -58, scale: 0.46 }, foldedUnderpad), dragGesture([-52, -4], [-56, 32], [-30, 34])),
  hintBanner('tsb_hnb_2.png', pink,
    group({ x: -34, y: 18, scale: 0.32 }, dirtyDiaper), group({ x: 10, y: -22, scale: 0.45 }, bin),
    dragGesture([-36, -26], [-4, -76], [32, -36])),
  hintBanner('tsb_hnb_3.png', pink,
    group({ x: -68, y: -46, scale: 0.6 }, germs), group({ x: 34, y: -10, scale: 0.72 }, tissue), rubGesture(0, 48, 40)),
  hintBanner('tsb_hnb_4.png', pink,
    babyFigure(30, 4, 1.0), group({ x: -36, y: -12 }, powder, group({ scale: 0.46 }, puff(65, 58))),
    rubGesture(-36, 46, 20)),
  hintBanner('tsb_hnb_5.png', pink,
    babyFigure(32, 2, 1.0), group({ x: -38, y: -30, scale: 0.27 }, freshDiaper),
    dragGesture([-40, -2], [-40, 34], [0, 30])),
];
