// The angler, the fish and the shell. Fish face left.
import {
  circle, clip, ellipse, glow, group, ink, mirrored, outline, palette, path, polar, polka, rect, roundRect, softPolygon,
  sparkle, stroke, times, white,
} from '../../art/index.mjs';
import { brightEye } from '../countryside.mjs';
import { alarmClock } from '../game_art.mjs';

const { blue, cream, green, grey, lilac, mint, orange, peach, pink, red, sky, wood, yellow } = palette;

const markings = {
  plain: () => [],
  bands: (colour) => [-6, 16].map((x) => stroke(`M${x - 4}-40Q${x + 8} 0 ${x - 4} 40`, colour, 9)),
  spots: (colour) => [[-2, -14], [14, -8], [2, 2], [19, 6], [8, -24]].map(([x, y]) => circle(x, y, 4, colour)),
  scales: (colour) => group({ x: -6, y: -26 },
    polka(30, 44, 13, (x, y) => stroke(`M${x} ${y - 5}q7 5 0 10`, colour, 2.5))),
};

/** Fits 108 × 80 about its centre. `depth` is half the body's height; `wag` turns the tail. */
export function fish(x, y, scale, { hue, fins = hue, marking = 'plain', depth = 27, spines = false, wag = 0 }) {
  const body = ellipse(-11, 0, 39, depth, hue.base);
  return group({ x, y, scale },
    group({ x: 22, rotate: wag }, path('M0 0Q10-22 27-21Q30-10 21 0Q30 10 27 21Q10 22 0 0Z', fins.shade)),
    spines ? times(14, (i) => group({ x: -11, scale: [1.16, 1], rotate: i * 25.7 },
      softPolygon([[-4, -29], [0, -36], [4, -29]], 1.5, fins.shade)))
      : [path(`M-26 ${6 - depth}Q-8 ${-depth - 21} 16 ${10 - depth}Z`, fins.shade),
        path(`M-14 ${depth - 4}Q2 ${depth + 16} 8 ${depth - 8}Z`, fins.shade)],
    clip(body, body, ellipse(-14, depth + 2, 38, depth * 0.62, hue.light), markings[marking](hue.pale)),
    path('M-12 6Q2-2 5 8Q2 19-12 6Z', fins.shade),
    circle(-31, -6, 9, white), brightEye(-32, -6, 6), ellipse(-26, 8, 5.5, 3.5, pink.shade, { opacity: 0.55 }),
    stroke('M-46 6Q-42 12-36 10', ink, 2.5));
}

/** The first five are the small ones. */
export const shoal = [
  { hue: red, depth: 24 },
  { hue: green, fins: yellow, depth: 22 },
  { hue: pink, depth: 26 },
  { hue: lilac, fins: pink, depth: 22 },
  { hue: orange, fins: red, depth: 24 },
  { hue: orange, marking: 'bands' },
  { hue: red, fins: orange, marking: 'spots' },
  { hue: lilac, marking: 'scales', depth: 29 },
  { hue: peach, fins: orange, marking: 'spots', depth: 31, spines: true },
  { hue: blue, fins: yellow, marking: 'bands', depth: 25 },
  { hue: pink, fins: lilac, marking: 'scales' },
  { hue: green, fins: orange, marking: 'bands', depth: 29 },
  { hue: pink, marking: 'spots', depth: 31, spines: true },
  { hue: red, fins: lilac, marking: 'scales', depth: 22 },
  { hue: lilac, fins: yellow, marking: 'spots', depth: 23 },
  { hue: green, fins: pink, marking: 'scales', depth: 26 },
];

/** The golden fish that carries a clock, in one of four frames. */
export const clockFish = (x, y, scale, fins, frame = 0) => group({ x, y, scale },
  fish(0, 0, 1, { hue: yellow, fins, wag: [0, 12, 0, -12][frame] }), alarmClock(3, 0, 23),
  sparkle(-42, -29, [9, 6, 3, 6][frame]), sparkle(24, 31, [3, 6, 8, 6][frame]), sparkle(24, -30, [6, 9, 6, 3][frame]));

/** Fits 92 × 84 about its centre. `open` goes from 0 to 1. */
export function shell(x, y, scale, open) {
  const lid = (fill, rib) => times(5, (i) => group({ rotate: (i - 2) * 27 },
    path('M0 4L-12-34A12 12 0 0 1 12-34Z', fill, outline(rib, 2.5))));
  const ajar = open > 0;
  return group({ x, y, scale },
    group({ y: ajar ? 14 : 26, scale: [0.95, 0.72 + 0.42 * open] }, lid(ajar ? pink.light : lilac.base, lilac.shade)),
    path('M-42 18Q0 6 42 18Q36 40 0 40Q-36 40-42 18Z', lilac.shade),
    ajar ? [ellipse(0, 19, 38, 9, pink.base), glow(0, 8, 30 * open, white), circle(0, 11, 9 + 5 * open, white),
      circle(3, 14, 5 + 3 * open, cream.base, { opacity: 0.6 }), sparkle(14, -4, 11 * open, yellow.base)]
      : stroke('M-38 19Q0 31 38 19', lilac.light, 3.5));
}

/** 36 × 48, hanging from x, y. */
export const hook = (x, y, scale = 1) => group({ x, y, scale },
  [[grey.deep, 7], [white, 3.5]].map(([colour, width]) =>
    stroke('M0 14V24C14 28 14 44 1 44Q-11 44-11 31l4 4', colour, width)),
  circle(0, 9, 9, white), path('M-9 9A9 9 0 0 1 9 9Z', red.shade));

export const bubble = (x, y, r) => group({ x, y, scale: r / 24 },
  circle(0, 0, 22, white, { fillOpacity: 0.22, strokeOpacity: 0.8, ...outline(white, 2.5) }),
  stroke('M-14-4Q-12-12-4-14', white, 4));

const kitten = (x, y) => group({ x, y, scale: 0.9 },
  stroke('M22 42Q52 42 52 20Q52 6 64 6', orange.base, 10), ellipse(0, 46, 27, 27, yellow.base),
  mirrored(0, softPolygon([[-28, -8], [-27, -29], [-9, -20]], 4, orange.base),
    softPolygon([[-24, -14], [-24, -24], [-16, -20]], 1.5, pink.light)),
  ellipse(0, 2, 34, 26, orange.base), ellipse(-3, 13, 17, 12, cream.light),
  stroke('M-9-21v7M0-22v9M9-21v7', orange.shade, 3.5),
  brightEye(-17, 1, 4.6), brightEye(11, 1, 4.6), ellipse(-3, 8, 3.5, 2.5, pink.shade),
  stroke('M-11 13Q-7 18-3 12Q1 18 5 13', ink, 2), ellipse(23, 11, 5, 3.5, pink.base),
  stroke('M-14 34L-40 26', yellow.shade, 12), circle(-45, 24, 8, orange.base));

/** 264 × 124. The rod's tip, where the line hangs, is at (4, 21); the water reaches y = 99. */
export function boat() {
  const hull = path('M40 72Q150 88 260 68Q254 118 206 118H98Q54 118 40 72Z', red.base);
  return [
    stroke('M140 74Q70 6 4 21', wood.deep, 5), circle(4, 21, 4, red.shade), kitten(176, 44),
    path('M86 60H122L118 88H90Z', sky.shade), roundRect(83, 56, 42, 8, 4, sky.pale),
    clip(hull, hull, rect(0, 104, 264, 20, red.shade), stroke('M40 74Q150 90 260 70', white, 15)),
    circle(206, 97, 10, 'none', outline(white, 7)),
    times(4, (i) => circle(...polar(206, 97, 10, 45 + i * 90), 3.6, mint.shade)),
    stroke(`M60 114${'q12-8 24 0t24 0'.repeat(4)}`, white, 6),
  ];
}
