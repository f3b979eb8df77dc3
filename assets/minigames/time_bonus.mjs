// The sign that seconds were won or lost.
import { caption, circle, group, outline, palette, roundRect, stroke, white } from '../art/index.mjs';

export const stopwatch = (x, y, r, hue) => group({ x, y, scale: r / 20 },
  roundRect(-6, -27, 12, 8, 3, hue.deep), circle(0, 0, 18, white, outline(hue.shade, 5)),
  stroke('M0-10V0L7 5', hue.deep, 3.5));

/** Fits 140 × 64 about its centre. */
export function timeBonus(x, y, seconds, scale = 1) {
  const hue = seconds > 0 ? palette.green : palette.red;
  return group({ x, y, scale }, stopwatch(-42, 3, 22, hue),
    caption(`${seconds > 0 ? '+' : '–'}${Math.abs(seconds)}`, 24, 0, 54, { hue, fill: hue.light, halo: white }));
}
