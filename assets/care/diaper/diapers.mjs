// The dirty diaper and the fresh one, cut from the baby's rig: x from her centre line, y down her sheet.
import { group, outline, palette, path, picture, stroke } from '../../art/index.mjs';
import { diaperColours, diaperFront, diaperTape, trunk } from '../../baby/body.mjs';
import { at, bothSides, flipped, modelled, outside, shape } from '../../baby/shapes.mjs';
import { stain, whiff } from './mess.mjs';

const { cream, mint, sky } = palette;

/** The fresh diaper has bands of its own colour, so that the change shows. */
const fresh = { ...diaperColours, band: mint.base };
const soiled = { ...diaperColours, base: cream.base, shade: cream.shade, edge: cream.deep };

const aboutItsMiddle = (...parts) => at(0, -580, parts);

/** 238 × 150 about 0, 0. */
export const freshDiaper = aboutItsMiddle(diaperFront(fresh), bothSides(diaperTape()));
export const dirtyDiaper = [
  aboutItsMiddle(diaperFront(soiled), bothSides(diaperTape()), group({ y: 620, scale: 0.85 }, stain)),
  whiff(-50, -72, -12), whiff(0, -66), whiff(50, -72, 12),
];

/** The wing that lies open on the right of the picture. */
const wing = [
  diaperTape({ x: 155, y: 516, rotate: 0, scale: [1, 1.5] }),
  outside(trunk, modelled(shape('M80 492H140Q150 492 150 504V530Q150 540 140 543Q112 552 108 574H80z'), fresh,
    { depth: 8, pattern: stroke('M80 497H152', fresh.band, 14) })),
];

const openFlap = outside(at(0, -5, trunk),
  modelled(shape('M-44 600H44C42 660 50 690 70 706Q78 726 60 727H-60Q-78 726-70 706C-50 690-42 660-44 600z'), fresh, {
    depth: 6,
    pattern: [stroke('M-80 720H80', fresh.band, 22), bothSides(stroke('M45 600C43 660 51 690 72 706', fresh.band, 12))],
  }),
  path('M-22 620H22V684Q22 698 0 698Q-22 698-22 684z', sky.pale, outline(sky.light, 3)));

/** The diaper as it is put on: each stage shuts one more part. */
const stages = [
  [bothSides(wing), openFlap],
  [bothSides(wing), diaperFront(fresh)],
  [wing, diaperFront(fresh), flipped(diaperTape())],
  [diaperFront(fresh), bothSides(diaperTape())],
];

export default [
  picture('hnb_tool_znb.png', 200, 180, group({ x: 100, y: 102, scale: 0.82 }, dirtyDiaper)),
  picture('hnb_xzl_nb.png', 128, 110, group({ x: 64, y: 62, scale: [0.53, 0.62] }, freshDiaper)),
  stages.map((stage, i) => picture(`hnb_xzt_nb_${i + 1}.png`, 364, 270, at(183, -462, stage))),
];
