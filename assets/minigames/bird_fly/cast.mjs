// The bird and what it meets, each about its centre.
import {
  circle, clip, cloud, ellipse, group, heart, ink, mirrored, outline, palette, path, polar, rect, softPolygon, star,
  stroke, times, white,
} from '../../art/index.mjs';
import { brightEye, smile } from '../countryside.mjs';

const { grey, night, orange, pink, red, yellow } = palette;

/** Flies to the right and fits 116 × 92. `wing` is in degrees above level. */
export function bird(x, y, scale = 1, { wing = 35, dazed = false } = {}) {
  const body = ellipse(4, 5, 40, 36, yellow.base);
  const feather = (rotate, at, length, fill) => group({ ...at, rotate }, ellipse(-length, 0, length, 7, fill));
  return group({ x, y, scale },
    [32, 8, -16].map((tilt) => feather(tilt, { x: -26, y: 6 }, 15, orange.shade)),
    [55, 90].map((tilt) => feather(tilt, { x: 12, y: -24 }, 10, red.base)),
    stroke('M-4 38l-7 5M10 38l-7 5', orange.shade, 4.5),
    softPolygon([[40, -6], [54, 1], [40, 8]], 3, red.base),
    clip(body, rect(-40, -35, 90, 80, yellow.shade), ellipse(7, 1, 40, 36, yellow.base),
      ellipse(20, 33, 28, 23, yellow.pale)),
    ellipse(24, 8, 7, 5, pink.base),
    circle(25, -9, 10.5, white),
    dazed ? stroke('M25-9a2 2 0 0 1 4 0a4 4 0 0 1-8 0a6 6 0 0 1 11-4', ink, 2) : brightEye(27, -9, 7),
    group({ x: 2, y: 8, rotate: wing },
      path('M4 0C2-16-22-18-40-11Q-45-4-35-1Q-39 8-27 8Q-27 16-14 14Q4 12 4 0Z', orange.base,
        outline(orange.shade, 2))));
}

/** Fits 80 × 76. */
export const loveHeart = (x, y, scale = 1) => group({ x, y, scale },
  heart(0, 0, 39, white), heart(0, 0, 34, red.shade), heart(-1, -2, 31, red.base), smile(0, -3, 0.55, pink.light),
  stroke('M-24-14Q-23-22-16-22', white, 3.5, { opacity: 0.8 }));

const frown = (x, y, colour) => group({ x, y },
  mirrored(0, circle(-12, 0, 6.5, white), circle(-11, 1, 3.5, night.deep), stroke('M-20-11L-6-6', colour, 3.5)),
  stroke('M-7 17Q0 10 7 17', colour, 3.5));

/** Fits 76 × 96: a white one smiles and a black one frowns. */
export function balloon(x, y, kind, scale = 1) {
  const [fill, shade, rim] = kind === 'white' ? [white, pink.pale, pink.base] : ['#4a4763', '#35324a', '#35324a'];
  const shape = 'M0-46C22-46 36-30 36-9C36 14 18 36 0 39C-18 36-36 14-36-9C-36-30-22-46 0-46Z';
  return group({ x, y, scale }, softPolygon([[0, 38], [-5, 45], [5, 45]], 2.5, rim),
    path(shape, shade, outline(rim, 3)), clip(path(shape, fill), ellipse(-5, -12, 36, 42, fill)),
    stroke('M-26-20Q-23-33-11-36', kind === 'white' ? pink.light : grey.shade, 4),
    kind === 'white' ? smile(0, -4, 0.72) : frown(0, -6, grey.light));
}

/** Hangs 60 pixels down from x, y. */
export const string = (x, y, colour) => stroke(`M${x} ${y}q-9 10 0 19t0 19t0 19`, colour, 3);

const bolt = (x, y, scale, rotate = 0) => group({ x, y, scale, rotate },
  path('M-2-20H11L4-5H13L-8 22L-3 2H-12Z', yellow.base, outline(orange.base, 2.5)));

/** Fits 140 × 112. */
export const stormCloud = (x, y, scale = 1) => group({ x, y, scale },
  bolt(-28, 32, 0.9), bolt(28, 32, 0.9), cloud(0, -9, 69, night.shade), cloud(-1, -14, 65, grey.deep),
  frown(4, -12, night.deep));

/** A ring of lightning that fits 160 × 160; `turn` tells its two frames apart. */
export const shock = (x, y, turn) => times(6, (i) => {
  const degrees = i * 60 + turn;
  return [bolt(...polar(x, y, 56, degrees), 0.95, degrees), star(...polar(x, y, 62, degrees + 30), 9, white)];
});
