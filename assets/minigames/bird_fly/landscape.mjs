// The farmland that the bird flies over, from the far sky to the near grass.
import {
  circle, clip, cloud, ellipse, faded, gradient, group, line, mix, palette, path, rect, roundRect, softPolygon, stroke,
  times, white,
} from '../../art/index.mjs';
import { flowerBed, sun, tree } from '../countryside.mjs';

const { cream, green, lilac, mint, peach, pink, red, sky, wood, yellow } = palette;

const mountain = (x, top, half, fill) => {
  const peak = `M${x - half} 900L${x - 26} ${top + 18}Q${x} ${top - 14} ${x + 26} ${top + 18}L${x + half} 900Z`;
  return clip(path(peak, fill), path(peak, fill),
    [-44, 0, 44].map((dx) => ellipse(x + dx, top + 26, 28, dx ? 40 : 52, white, { opacity: 0.9 })));
};

export const dawn = (width, height) =>
  gradient([sky.base, sky.light, sky.pale, yellow.pale], (fill) => rect(0, 0, width, height, fill));

/** 640 × 960; the tallest window shows only the middle 430 pixels of its width. */
export const morningSky = () => [
  dawn(640, 900), faded(0.8, sun(450, 310, 34)), faded(0.5, cloud(150, 300, 70), cloud(560, 470, 56)),
  mountain(90, 660, 220, lilac.light), mountain(540, 650, 230, lilac.light),
  mountain(310, 610, 260, mix(lilac.light, sky.light, 0.45)),
  path('M0 800Q120 740 260 800T640 780V960H0Z', mint.light),
];

export const windmill = (x, y) => group({ x, y },
  softPolygon([[-24, 0], [-15, -78], [15, -78], [24, 0]], 4, cream.light), roundRect(-8, -24, 16, 28, 8, wood.base),
  path('M-22-76Q0-116 22-76Z', red.light),
  times(4, (i) => group({ y: -80, rotate: 35 + i * 90 }, roundRect(0, -58, 17, 44, 4, white),
    line(0, 0, 0, -58, wood.base, 4))),
  circle(0, -80, 6, wood.shade));

export const cottage = (x, y) => group({ x, y },
  roundRect(18, -94, 14, 34, 3, peach.shade), roundRect(-42, -54, 84, 58, 5, cream.light),
  softPolygon([[-48, -52], [0, -90], [48, -52]], 5, pink.base), circle(0, -64, 7, white),
  roundRect(-29, -34, 21, 38, 9, wood.base), roundRect(6, -36, 24, 22, 5, sky.light),
  stroke('M18-36v22M6-25h24', white, 2.5));

export const orchard = (x, y) =>
  [tree(x - 58, y + 20, 0.6, pink, white), tree(x + 56, y + 20, 0.62, mint, yellow.light), tree(x, y, 0.85)];

/** 400 × 320, with a landmark on top. */
export function hill(landmark, fill) {
  const mound = path('M0 320C50 290 80 140 200 140S350 290 400 320Z', fill);
  return [
    clip(mound, mound, times(4, (i) =>
      stroke(`M0 ${250 + i * 34}Q200 ${130 + i * 34} 400 ${250 + i * 34}`, white, 9, { opacity: 0.25 }))),
    landmark(200, 152),
  ];
}

/** 640 × 110; its left edge meets its right edge. */
export const grassVerge = () => [
  roundRect(-10, 28, 660, 7, 0, cream.pale),
  times(16, (i) => softPolygon([[15, 70], [15, 18], [20, 12], [25, 18], [25, 70]].map(([x, y]) => [x + i * 40, y]), 2,
    white)),
  path('M0 54Q80 40 160 54T320 54T480 54T640 54V110H0Z', green.base),
  path('M0 96Q80 108 160 96T320 96T480 96T640 96V110H0Z', green.shade, { opacity: 0.4 }),
  flowerBed(640, 80, 104, 16),
];
