// The clinic's task icons and hint banners.
import { group, palette } from '../../art/index.mjs';
import { babyFigure, babyHead, dragGesture, hintBanner, tapGesture, taskIcon } from '../cards.mjs';
import { heartRecorder, stethoscope, thermometer } from './instruments.mjs';
import { cloth, dropper, foldedCloth, injectionMark, medicineBottle, plaster, plasters, syringe } from './remedies.mjs';

const { mint } = palette;

/** The tray's drawings, each moved to lie about 0, 0 and shrunk to 100 on its longer side. */
const centred = (drawing, width, height) =>
  group({ scale: 100 / Math.max(width, height) }, group({ x: -width / 2, y: -height / 2 }, drawing));

const tools = {
  stethoscope: centred(stethoscope, 150, 156),
  heartRecorder: centred(heartRecorder, 130, 146),
  thermometer: centred(thermometer, 132, 132),
  bottle: centred(medicineBottle(), 100, 164),
  cloth: centred(foldedCloth, 124, 120),
  syringe: group({ rotate: 40 }, centred(syringe, 64, 170)),
  plasters: centred(plasters, 112, 112),
};

const toolIcon = (name, tool, scale) => taskIcon(name, mint, group({ scale }, tool));

/** The tool at the left, and an arrow from it to `target` on the baby. */
const bringTo = (target, tool, scale = 0.6) => [
  babyFigure(30, 14, 1.15, 'sad'),
  group({ x: -42, y: -28, scale }, tool),
  dragGesture([-44, 10], [-36, 46], target),
];

export default [
  toolIcon('ui_tsbic_23.png', tools.stethoscope, 0.62),
  toolIcon('ui_tsbic_19.png', tools.heartRecorder, 0.64),
  toolIcon('ui_tsbic_24.png', tools.thermometer, 0.62),
  toolIcon('ui_tsbic_22.png', tools.bottle, 0.74),
  toolIcon('ui_tsbic_20.png', tools.cloth, 0.62),
  toolIcon('ui_tsbic_25.png', tools.syringe, 0.82),
  toolIcon('ui_tsbic_18.png', tools.plasters, 0.68),

  hintBanner('tsb_yl_1.png', mint, bringTo([24, 14], tools.stethoscope)),
  hintBanner('tsb_yl_2.png', mint, bringTo([24, 14], tools.heartRecorder)),
  hintBanner('tsb_yl_3.png', mint, bringTo([4, 18], tools.thermometer)),
  hintBanner('tsb_yl_4.png', mint, group({ x: -8, y: -4, scale: 1.15 }, tools.bottle), tapGesture(16, 14)),
  hintBanner('help/diguan.png', mint,
    babyHead(26, 6, 44, 'open'), group({ x: -50, y: 18, scale: 0.42 }, dropper),
    dragGesture([-48, 30], [-24, 56], [10, 36])),
  hintBanner('tsb_yl_5.png', mint,
    babyHead(26, 18, 44, 'sad'), group({ x: -36, y: -42, scale: 0.55 }, cloth(116, 66)),
    dragGesture([4, -48], [34, -50], [32, -12])),
  hintBanner('tsb_yl_6.png', mint, bringTo([-6, 22], tools.syringe, 0.78)),
  hintBanner('tsb_yl_7.png', mint,
    bringTo([-8, 28], group({ rotate: -35 }, plaster())), group({ x: 0, y: 13, scale: 0.6 }, injectionMark)),
];
