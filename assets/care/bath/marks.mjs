// What comes and goes on the baby's skin: mud, foam, drops and powder.
import {
  circle, drop, faded, group, mix, outline, palette, path, polar, randomStream, sparkle, stroke, times, white,
} from '../../art/index.mjs';
import { bubble } from './tools.mjs';

const { brown, green, lilac, sky, wood } = palette;

// Dark and greenish inside a light rim, so that it shows on every skin and hair.
const mudColour = mix(brown.shade, green.deep, 0.25);

/** A splash of mud, radius 40. */
export const mud = (rotate = 0) => group({ rotate },
  path('M-30-4Q-36-20-20-20Q-14-20-11-24Q0-34 10-22Q13-18 20-18Q34-16 28-4Q26 1 31 5Q38 18 22 19Q16 18 13 22'
    + 'Q6 32-2 23Q-5 18-12 21Q-30 26-28 10Q-26 2-30-4Z', mudColour, outline(wood.base, 2)),
  [[-6, -6, 7], [10, 4, 4.5], [-14, 8, 3], [30, -22, 4], [-26, 26, 3.5], [25, 27, 3]]
    .map(([x, y, r]) => circle(x, y, r, brown.deep)));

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
  times(9, (i) =>
    (i % 2 ? circle : sparkle)(...polar(0, 0, 88, i * 40 + turn * 2), i % 2 ? 5 : 11, i % 3 ? white : lilac.light)),
];
