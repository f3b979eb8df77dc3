// What comes and goes on the baby's skin: mud, foam, drops and powder.
import {
  circle, drop, faded, group, outline, palette, path, polar, randomStream, sparkle, stroke, times, white,
} from '../../art/index.mjs';
import { bubble } from './tools.mjs';

const { brown, lilac, sky } = palette;

/** A splash of mud, radius 40. */
export const mud = (rotate = 0) => group({ rotate },
  path('M-24-12Q-30-30-12-26Q-2-22 6-27Q22-33 21-16Q22-8 30-3Q38 10 22 13Q14 15 11 24Q2 34-7 22Q-12 16-22 18'
    + 'Q-38 16-30 2Q-24-4-24-12Z', brown.light, outline(brown.base, 2)),
  [[-6, -6, 7], [10, 4, 4.5], [-14, 8, 3], [34, -22, 4.5], [-30, 27, 3.5], [25, 27, 3]]
    .map(([x, y, r]) => circle(x, y, r, brown.base)));

/** A heap of suds, 140 × 100; each seed gives another. */
export function foam(seed) {
  const random = randomStream(seed);
  const puffs = times(9, (i) => {
    const [x, y] = polar(0, 0, 36 + random() * 8, i * 40 + random() * 14);
    return [x, y * 0.52, 15 + random() * 9];
  });
  return [
    puffs.map(([x, y, r]) => circle(x, y + 2, r + 2, sky.light)),
    puffs.map(([x, y, r]) => circle(x, y, r, white)), circle(0, 0, 30, white),
    [[-54, -28, 11], [50, -30, 13], [58, 30, 8], [-18, 8, 9], [16, -10, 6]]
      .map(([x, y, r]) => bubble(x + random() * 8 - 4, y + random() * 8 - 4, r)),
  ];
}

export const waterDrop = (x, y, r) => group({ x, y, scale: r / 20 },
  drop(0, 0, 23, white), drop(0, 0.5, 20, sky.base), stroke('M-7 5Q-7 11-2 13', white, 3));

/** Puffs of powder in a ring of radius 100. */
export const powderCloud = (turn) => [
  faded(0.8, times(9, (i) => circle(...polar(0, 0, 52 + (i % 3) * 8, i * 40 + turn), 30 - (i % 2) * 8, white))),
  times(9, (i) => (i % 2 ? circle : sparkle)(...polar(0, 0, 88, i * 40 + turn * 2), i % 2 ? 5 : 11, i % 3 ? white : lilac.light)),
];
