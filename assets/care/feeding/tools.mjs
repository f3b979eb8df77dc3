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

/**
 * 216 × 380, turned about its middle to pour, with the stream starting at (8, 334) from the bottom-left. Over the
 * bottle it stands between the coin counter and Skip, and as it turns nothing of it sweeps across them or the
 * hint card: below the middle it is a bowl no deeper than 56, its handle hugs the body, and its lip ends just short
 * of where the stream starts, so that the tip does not reach the coin counter.
 */
const jug = () => {
  const body = 'M52 190C50 150 50 118 48 96C40 84 30 70 22 60Q20 54 28 54C40 56 48 64 56 68H136Q142 68 142 74'
    + 'C142 110 146 150 164 190A56 56 0 0 1 52 190Z';
  return [
    stroke('M140 88C160 90 164 128 150 152', blue.shade, 11),
    path(body, sky.base),
    clip(path(body, white),
      path('M126 60C126 110 132 150 146 190A38 38 0 0 1 108 228H0V380H216V60Z', sky.shade),
      path('M0 40H216V82H60Q34 78 0 60Z', blue.base)),
    path('M58 70C62 48 136 48 140 70Z', blue.shade),
    circle(99, 50, 10, yellow.base),
    stroke('M64 110Q62 132 60 150', white, 8, { opacity: 0.6 }),
    circle(104, 166, 34, white),
    drop(104, 164, 26, sky.shade),
    stroke('M94 172Q95 180 102 182', white, 4),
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
  jug: centred(216, 300, jug),
  milkStain: centred(96, 62, milkStain),
};

export default [
  picture('ws_xzl_nfg.png', 132, 150, powderCan()),
  picture('ws_tool_szn.png', 170, 110, spoon(fullBowl)),
  picture('ws_tool_sz.png', 170, 110, spoon(tippedBowl)),
  picture('ws_tool_bz.png', 216, 380, jug()),
  picture('ws_tool_nz_1.png', 96, 46, group({ y: -2, scale: [1, 0.78] }, milkStain())),
];
