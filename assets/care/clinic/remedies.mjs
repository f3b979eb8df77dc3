// The treatments: medicine and a cool cloth for a fever, or an injection and its plaster.
import {
  circle, clip, drop, ellipse, glow, group, heart, line, mirrored, outline, palette, path, picture, rect, roundRect,
  softPolygon, stroke, times, white,
} from '../../art/index.mjs';

const { grey, mint, orange, peach, pink, red, sky, wood, yellow } = palette;

const rubberBulb = (squeezed) => [
  path(squeezed ? 'M-13 0C-4-14-5-26-14-38C-20-58 20-58 14-38C5-26 4-14 13 0Z'
    : 'M-13 0C-13-14-22-20-22-36C-22-64 22-64 22-36C22-20 13-14 13 0Z', pink.shade),
  stroke(squeezed ? 'M-8-42Q-7-47-2-48' : 'M-13-36Q-12-46-4-49', pink.light, 4),
  roundRect(-24, -4, 48, 20, 7, white, outline(grey.base, 2)),
  times(5, (i) => line(-16 + i * 8, 1, -16 + i * 8, 11, grey.light, 3)),
];

/** Fills 100 × 164. The dropper is its stopper. */
export const medicineBottle = (open = false) => group({ x: 50, y: 164 },
  roundRect(-18, -112, 36, 24, 5, orange.deep),
  open ? ellipse(0, -111, 20, 6, wood.deep, outline(orange.shade, 4))
    : group({ y: -118, scale: 0.8 }, rubberBulb(false)),
  roundRect(-42, -96, 84, 95, 24, orange.shade), roundRect(-42, -96, 76, 91, 24, orange.base),
  stroke('M-31-72Q-30-84-18-86', orange.pale, 5),
  roundRect(-31, -66, 62, 50, 12, white), stroke('M-13-41H13M0-54V-28', mint.shade, 11));

// The syrup is a straight column, so that it stays inside the glass as the game slides it out at the tip.
const dropperGlass = (squeezed) => [
  path('M-14 70V166L-9 188H9L14 166V70Z', sky.pale, outline(sky.shade, 3)),
  group({ y: 60 }, rubberBulb(squeezed)),
];
const syrup = roundRect(-7, 96, 14, 94, 5, orange.shade);
const dropperPart = (name, part) => picture(name, 60, 190, group({ x: 30 }, part));

/** Its tip is on 0, 0. */
export const dropper = group({ y: -190 }, dropperGlass(false), syrup);

/** A damp flannel about 0, 0. */
export function cloth(width, height) {
  const shape = (y, fill) => roundRect(-width / 2, y - height / 2, width, height - 8, 20, fill);
  return [
    shape(8, sky.shade), shape(0, sky.base),
    clip(shape(0, white), mirrored(0,
      rect(13 - width / 2, -height, 9, 2 * height, white), rect(27 - width / 2, -height, 4, 2 * height, white))),
    group({ y: -4 }, times(3, (i) => group({ rotate: i * 60 }, line(0, -16, 0, 16, white, 4.5)))),
  ];
}

/** Fills 124 × 120. */
export const foldedCloth = [
  group({ x: 62, y: 86 }, roundRect(-58, -26, 116, 56, 20, sky.deep), roundRect(-58, -30, 116, 54, 20, sky.light)),
  group({ x: 62, y: 62 }, cloth(116, 72)),
  drop(96, 13, 12, sky.shade), drop(74, 12, 8, sky.base),
];

// The syringe's three layers share one 80 × 300 box. The plunger travels 90 and covers the dose as it goes.
const syringeLayers = {
  barrel: [
    line(0, 9, 0, 56, grey.shade, 4), softPolygon([[-5, 52], [5, 52], [9, 74], [-9, 74]], 3, pink.shade),
    roundRect(-23, 74, 46, 120, 12, white), roundRect(-17, 82, 34, 96, 7, mint.base),
  ],
  plunger: [
    rect(-17, 180, 34, 110, sky.pale, outline(sky.base, 2)), line(0, 190, 0, 286, sky.light, 6),
    roundRect(-18, 171, 36, 14, 5, pink.deep), roundRect(-30, 284, 60, 16, 8, pink.shade),
  ],
  glass: [
    roundRect(-22, 75, 44, 118, 12, 'none', outline(sky.shade, 4)),
    times(6, (i) => line(i % 2 ? 11 : 4, 96 + i * 14, 20, 96 + i * 14, sky.deep, 2.5)),
    line(-11, 92, -11, 130, white, 4, { opacity: 0.8 }), roundRect(-38, 188, 76, 14, 7, sky.shade),
  ],
};
const syringeLayer = (name, layer) => picture(name, 80, 300, group({ x: 42 }, layer));

/** Fills 64 × 170. */
export const syringe = group({ x: 34, y: -12, scale: [0.78, 0.68] }, clip(rect(-50, 22, 100, 300, white),
  syringeLayers.barrel, group({ y: -34 }, syringeLayers.plunger), syringeLayers.glass));

/** A large picture round a small dot: all of it takes the plaster. */
export const injectionMark = [glow(0, 0, 20, red.base, 0.8), circle(0, 0, 5, red.shade)];

/** 104 × 42 about 0, 0. */
export const plaster = (hue = yellow) => [
  roundRect(-52, -20, 104, 41, 19, hue.shade), roundRect(-51, -20, 102, 37, 18, hue.base),
  roundRect(-19, -17, 38, 32, 7, white), heart(0, 0, 12, red.base),
  mirrored(0, [[-40, -7], [-30, -7], [-40, 5], [-30, 5]]
    .map(([x, y]) => circle(x, y, 2.4, hue.deep, { opacity: 0.5 }))),
];

/** Fills 112 × 112. */
export const plasters = group({ x: 56, y: 56, scale: 1.12 },
  group({ rotate: 40 }, plaster(peach)), group({ rotate: -40 }, plaster()));

export default [
  picture('yl_xzl_tsy_1.png', 100, 164, medicineBottle()),
  picture('yl_xzl_tsy_3.png', 100, 164, medicineBottle(true)),
  dropperPart('yl_tool_tsy_3.png', dropperGlass(false)),
  dropperPart('yl_tool_tsy_4.png', dropperGlass(true)),
  dropperPart('yl_tool_tsy_1.png', syrup),
  picture('yl_tool_tsy_5.png', 24, 32, drop(12, 16, 15, orange.base), circle(8, 20, 3, orange.pale)),
  picture('yl_xzl_mg.png', 124, 120, foldedCloth),
  // Off centre, so that it lies square on the forehead.
  picture('yl_tool_mj.png', 260, 136, group({ x: 143, y: 88 }, cloth(226, 84))),
  picture('yl_xzl_zg.png', 64, 170, syringe),
  syringeLayer('yl_tool_ym_3.png', syringeLayers.barrel),
  syringeLayer('yl_tool_ym_2.png', syringeLayers.plunger),
  syringeLayer('yl_tool_ym_1.png', syringeLayers.glass),
  picture('yl_tool_zy.png', 88, 88, group({ x: 44, y: 44 }, injectionMark)),
  picture('yl_xzl_band.png', 112, 112, plasters),
  // The game holds the plaster at 16% of this width, so that is where its pad is.
  picture('yl_tool_ckt_1.png', 280, 44, group({ x: 45, y: 22, scale: 0.86 }, plaster())),
];
