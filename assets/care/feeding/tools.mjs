// What goes into the bottle, and what is left on the baby's chin.
import {
  circle, clip, drop, ellipse, group, icon, outline, palette, path, picture, rect, stroke, times, white,
} from '../../art/index.mjs';

const { blue, cream, grey, lilac, red, sky, yellow } = palette;

/** 132 × 150. The spoon's bowl rests in the opening, at (66, 130) from the bottom-left. */
const powderCan = () => {
  const body = 'M8 26H124V132A58 15 0 0 1 8 132Z';
  return [
    path(body, lilac.base),
    clip(path(body, white),
      rect(102, 0, 30, 150, lilac.shade),
      stroke('M0 126Q66 156 132 126', yellow.base, 10)),
    circle(62, 88, 33, white),
    icon('cow-face', 62, 88, 52),
    ellipse(66, 27, 62, 19, grey.base),
    ellipse(66, 24, 62, 18, grey.pale),
    ellipse(66, 24, 53, 12, yellow.light),
    times(5, (i) => circle(30 + i * 18, 22 + (i % 2) * 6, 1.8, yellow.shade)),
  ];
};

const fullBowl = [
  path('M3 68C3 116 75 116 75 68Z', red.shade),
  path('M3 68C4 108 62 110 64 68Z', red.base),
  ellipse(39, 68, 36, 11, red.light),
  path('M7 68C18 56 26 38 39 38S60 56 71 68A32 8 0 0 1 7 68Z', yellow.light, outline(yellow.base, 2.5)),
  [[30, 60], [42, 50], [50, 65], [22, 68]].map(([x, y]) => circle(x, y, 2, yellow.shade)),
];

const tippedBowl = [
  ellipse(39, 70, 36, 33, red.base), ellipse(39, 75, 34, 28, red.light), ellipse(39, 76, 28, 22, red.shade),
];

/** 170 × 110, its bowl on the anchor at (0.2, 0.07). */
const spoon = (bowl) => [
  stroke('M60 72L152 20', red.shade, 20), stroke('M60 69L151 17', red.base, 15), circle(149, 19, 4, red.pale), bowl,
];

/** 216 × 380, its lip at (8, 334) from the bottom-left. It ends short of the bottom, to clear the bottle's neck. */
const jug = () => {
  const body = 'M10 44Q40 48 58 40H146Q152 40 152 48C150 110 176 190 176 280Q176 340 128 340H70Q22 340 22 280'
    + 'C22 200 48 140 44 104C40 80 20 68 8 52Q5 44 10 44Z';
  return [
    stroke('M150 92C222 72 216 214 168 244', blue.shade, 22),
    path(body, sky.base),
    clip(path(body, white),
      path('M130 40C128 120 154 200 154 280Q154 322 110 322H0V380H216V40Z', sky.shade),
      path('M0 30H216V70H60Q30 68 0 52Z', blue.base)),
    path('M60 42C64 14 144 14 148 42Z', blue.shade),
    circle(104, 16, 13, yellow.base),
    stroke('M60 124Q58 146 52 166', white, 9, { opacity: 0.6 }),
    circle(96, 238, 52, white),
    drop(96, 235, 39, sky.shade),
    stroke('M80 248Q81 260 92 263', white, 5),
  ];
};

/** 96 × 62, hanging from the mouth; flatter on her chin, where the tissue covers only its lower half. */
const milkStain = () => {
  const edge = outline(cream.shade, 2.5);
  return [
    path('M16 8Q48 26 80 8Q88 8 84 18Q76 26 76 36C77 48 62 48 62 37Q60 31 56 37V50C56 63 39 63 39 50V36'
      + 'Q35 29 32 34C31 43 19 42 20 32Q20 24 12 18Q8 8 16 8Z', white, edge),
    drop(88, 40, 6, white),
    drop(9, 36, 5, white),
  ];
};

/** Centres one of this module's drawings on x, y. */
const centred = (width, height, draw) => (x, y, scale, rotate = 0) =>
  group({ x, y, scale, rotate }, group({ x: -width / 2, y: -height / 2 }, draw()));

export const placed = {
  powderCan: centred(132, 150, powderCan),
  spoon: centred(170, 110, () => spoon(fullBowl)),
  jug: centred(216, 350, jug),
  milkStain: centred(96, 62, milkStain),
};

export default [
  picture('ws_xzl_nfg.png', 132, 150, powderCan()),
  picture('ws_tool_szn.png', 170, 110, spoon(fullBowl)),
  picture('ws_tool_sz.png', 170, 110, spoon(tippedBowl)),
  picture('ws_tool_bz.png', 216, 380, jug()),
  picture('ws_tool_nz_1.png', 96, 46, group({ y: -2, scale: [1, 0.78] }, milkStain())),
];
