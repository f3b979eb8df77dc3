// The five bedtime tools, each drawn about its middle.
import {
  circle, clip, cloud, ellipse, glow, group, heart, ink, line, mirrored, outline, palette, path, polka, rect, roundRect,
  star, stroke, times, white,
} from '../../art/index.mjs';
import { moon } from './moon.mjs';

const { blue, cream, grey, lilac, mint, night, orange, pink, wood, yellow } = palette;

/** Radius 56. */
export const record = [
  circle(0, 0, 56, night.shade),
  [49, 41, 33].map((r) => circle(0, 0, r, 'none', outline(night.base, 2.5))),
  [0, 180].map((rotate) =>
    group({ rotate }, stroke('M-41-19A45 45 0 0 1-19-41M-33-17A37 37 0 0 1-20-31', night.pale, 4))),
  circle(0, 0, 24, pink.base), star(0, -1, 18, yellow.light), circle(0, 0, 4, night.shade),
];

/** 156 × 176, about the spindle. */
export const musicBox = [
  roundRect(-76, -80, 152, 166, 26, pink.shade),
  roundRect(-76, -84, 152, 158, 26, pink.base),
  roundRect(-69, -77, 138, 144, 20, pink.pale),
  circle(0, 2, 61, pink.light), circle(0, 0, 58, white),
  circle(0, 0, 44, 'none', { ...outline(pink.base, 3), strokeDasharray: '7 10' }),
  note(1, pink.base, { x: -2, scale: 0.9 }),
  [[-54, mint], [54, yellow]].map(([x, hue]) => [circle(x, 55, 8, hue.shade), circle(x, 53, 8, hue.base)]),
  heart(-53, -60, 9, pink.base),
];

/** About its pivot, with the needle down on the record. */
export const toneArm = [
  stroke('M0 0Q2 34-22 52', grey.shade, 9), stroke('M0 0Q2 34-22 52', white, 4),
  group({ x: -25, y: 55, rotate: 48 }, roundRect(-8, -11, 16, 23, 6, yellow.base, outline(yellow.shade, 2))),
  circle(0, 0, 15, yellow.shade), circle(0, 0, 10, yellow.light),
];

/** A single (0) or a beamed (1) note, 52 across. */
export function note(kind, colour, placement = {}, rim = 0) {
  const head = (x, y) => ellipse(x, y, 10, 8, colour, outline(colour, rim));
  return group(placement, kind
    ? [stroke('M-7 17V-16L21-23V10M-7-8L21-15', colour, 6 + rim), head(-14, 18), head(14, 11)]
    : [stroke('M1 16V-23Q4-11 17-6', colour, 6 + rim), head(-6, 17)]);
}

const pacifierRing = (y) =>
  [circle(0, y, 21, 'none', outline(yellow.shade, 10)), circle(0, y - 1, 21, 'none', outline(yellow.base, 7))];

/** As it sits in the mouth. */
export const pacifierFront = [
  [[3, mint.shade], [0, mint.base]].map(([y, fill]) =>
    group({ y }, mirrored(0, path('M1-21C-16-36-46-28-46-2C-46 22-20 30 1 27Z', fill)))),
  mirrored(0, ellipse(-31, -3, 4.5, 7, mint.pale)),
  pacifierRing(21), circle(0, 0, 17, white), heart(0, 1, 10, pink.base),
];

/** From the side, with the teat at the top, 62 above the middle. */
export const pacifierSide = [
  pacifierRing(35),
  path('M-9-8Q-8-22-15-30A19 19 0 1 1 15-30Q8-22 9-8Z', orange.light, outline(orange.base, 2.5)),
  stroke('M-10-44Q-9-52-2-54', white, 4),
  roundRect(-17, 0, 34, 22, 10, pink.base),
  path('M-42-14Q0-4 42-14Q50-2 38 5Q0 16-38 5Q-50-2-42-14Z', mint.base, outline(mint.shade, 3)),
];

const quiltPattern = (width, height, pitch) => polka(width, height, pitch, (x, y, i) =>
  [star(x, y, pitch * 0.2, yellow.light), cloud(x, y, pitch * 0.28), moon(x, y, pitch * 0.2)][i % 3]);

/** Folded on the tray, 116 × 92. */
export const foldedQuilt = group({ x: -58, y: -46 },
  [[58, blue.shade], [36, blue.base]].map(([y, fill]) =>
    [roundRect(0, y, 116, 34, 17, fill), line(18, y + 22, 112, y + 22, cream.base, 5)]),
  clip(roundRect(0, 0, 116, 54, 18, white),
    rect(0, 0, 116, 54, blue.base),
    group({ x: -4, y: -20 }, quiltPattern(120, 80, 52)), rect(0, 0, 116, 14, cream.base)),
  stroke('M8 51Q58 58 108 51', blue.shade, 3));

/** Spread over the baby, 490 wide from its top-left corner. */
export function spreadQuilt() {
  const shape = 'M30 14Q245-12 460 14Q488 18 488 52V600H2V52Q2 18 30 14Z';
  return [
    path(shape, ink, { opacity: 0.1, ...outline(ink, 14) }),
    clip(path(shape, white),
      rect(0, 0, 490, 600, blue.base),
      group({ x: 45, y: 38 }, quiltPattern(490, 560, 100)),
      mirrored(245, path('M0 0H34Q8 300 40 600H0Z', blue.shade, { opacity: 0.55 })),
      times(14, (i) => circle(i * 35 + 17, 70, 19, cream.base)),
      rect(0, 0, 490, 70, cream.base),
      path('M0 0H490V56Q245 64 0 56Z', cream.pale),
      stroke('M20 42Q245 26 470 42', pink.base, 4, { strokeDasharray: '10 12' })),
  ];
}

/** 104 × 136. */
export const lamp = [
  glow(0, 0, 52, yellow.base, 0.7),
  line(0, 0, 0, 50, wood.base, 10), circle(0, 33, 14, lilac.base), circle(-4, 29, 4, lilac.pale),
  path('M-32 66Q-30 46 0 46Q30 46 32 66Z', lilac.shade),
  line(30, 6, 30, 28, wood.shade, 2.5), circle(30, 32, 5.5, pink.shade),
  times(5, (i) => circle(i * 19.5 - 39, 3, 10, orange.base)),
  path('M-23-60H23Q30-60 32-52L49 2H-49L-32-52Q-30-60-23-60Z', yellow.base),
  path('M14-60H23Q30-60 32-52L49 2H28Z', yellow.shade),
  star(-4, -27, 17, yellow.pale),
];
