import { ellipse, group, palette, path, stroke } from '../../art/index.mjs';

const { pink, yellow } = palette;

/** A sleeping crescent. */
export const moon = (x, y, r) => group({ x, y, scale: r / 50 },
  path('M6-50A50 50 0 1 0 49 14A37 37 0 0 1 6-50Z', yellow.base),
  stroke('M-34 0Q-27 8-19 2M-12 28Q-4 34 3 29', yellow.deep, 3.5),
  ellipse(-28, 18, 7, 5, pink.base));
