// The reason for the change, and the sparkle that follows the wipe.
import {
  circle, ellipse, group, ink, mirrored, palette, picture, sparkle, stroke, times, white,
} from '../../art/index.mjs';

const { green, lilac, orange, yellow } = palette;

/** A damp patch about 0, 0. */
export const stain = [[yellow.shade, 0], [yellow.base, 4]].map(([fill, inset]) =>
  [[0, 0, 30, 24], [-25, -8, 19, 15], [25, -10, 18, 16], [6, -20, 18, 13]]
    .map(([x, y, rx, ry]) => ellipse(x, y, rx - inset, ry - inset, fill)));

export const whiff = (x, y, rotate = 0) => group({ x, y, rotate }, stroke('M0 0q-9-8 0-16t0-16', green.shade, 5));

const germ = (x, y, r, hue) => group({ x, y, scale: r / 30 },
  times(9, (i) => group({ rotate: i * 40 }, stroke('M0 0V-33', hue.shade, 6), circle(0, -34, 5.5, hue.shade))),
  circle(0, 0, 28, hue.shade), circle(0, -2, 25, hue.base),
  mirrored(0, circle(-10, -6, 8, white), circle(-9, -5, 4, ink)),
  stroke('M-8 10Q0 17 9 9', ink, 3.5));

/** Fills 150 × 110. */
export const germs = [germ(28, 36, 19, lilac), germ(123, 34, 19, orange), germ(75, 68, 30, green)];

export default [
  picture('hnb_tool_nz.png', 100, 70, group({ x: 50, y: 42, scale: 0.85 }, stain)),
  picture('hnb_tool_2.png', 150, 140, group({ y: 24 }, germs)),
  picture('hnb_tool_xx.png', 72, 72, sparkle(36, 36, 36, yellow.shade), sparkle(36, 36, 23, yellow.pale)),
];
