// The bedtime tasks' icons and hint banners.
import { group, palette } from '../../art/index.mjs';
import { teddy } from '../../baby/index.mjs';
import { babyFigure, babyHead, dragGesture, hintBanner, tapGesture, taskIcon } from '../cards.mjs';
import { moon } from './moon.mjs';
import { foldedQuilt, lamp, musicBox, note, pacifierSide, record, spreadQuilt } from './tools.mjs';

const { lilac, sky } = palette;

export default [
  taskIcon('ui_tsbic_16.png', lilac, group({ scale: 0.38 }, teddy())),
  taskIcon('ui_tsbic_17.png', lilac, group({ x: -3, y: 3, scale: 0.56 }, record),
    note(1, palette.yellow.pale, { x: 21, y: -17, scale: 0.6 }, 8), note(1, sky.shade, { x: 21, y: -17, scale: 0.6 })),
  taskIcon('ui_tsbic_14.png', lilac, group({ rotate: -45, scale: 0.6 }, pacifierSide)),
  taskIcon('ui_tsbic_13.png', lilac, group({ scale: 0.56 }, foldedQuilt)),
  taskIcon('ui_tsbic_15.png', lilac, group({ y: -2, scale: 0.54 }, lamp)),

  hintBanner('tsb_sleep_1.png', lilac, babyFigure(-30, 4, 0.95),
    group({ x: 46, y: 30, scale: 0.34 }, teddy()), dragGesture([46, -12], [36, -42], [6, -16])),
  hintBanner('tsb_sleep_2.png', lilac, group({ x: 30, y: -18, scale: 0.5 }, musicBox),
    group({ x: -42, y: 34, scale: 0.5 }, record), dragGesture([-48, -4], [-48, -30], [-18, -28])),
  hintBanner('tsb_sleep_3.png', lilac, babyHead(-22, -14, 42, 'open'),
    group({ x: 44, y: 36, rotate: -55, scale: 0.48 }, pacifierSide), dragGesture([14, 48], [-18, 56], [-22, 32])),
  hintBanner('tsb_sleep_4.png', lilac, babyFigure(-14, 2), group({ x: -58, y: 6, scale: 0.18 }, spreadQuilt()),
    dragGesture([52, 52], [54, 20], [52, -12])),
  hintBanner('tsb_sleep_5.png', lilac, group({ x: -10, y: 2, scale: 0.85 }, lamp), moon(50, -42, 16),
    tapGesture(18, 4)),
];
