// Hints for what is worked by shaking or tilting the device, and for the keys that stand in for it on a desktop.
import {
  circle, group, heart, outline, palette, picture, roundRect, softPolygon, stroke, symbol, text, white,
} from '../art/index.mjs';

const { grey, night, orange, pink, sky } = palette;

/** A phone, `size` pixels high, about x, y. */
export const phone = (x, y, size, rotate = 0) => group({ x, y, scale: size / 100, rotate },
  roundRect(-29, -50, 58, 100, 12, night.light),
  roundRect(-23, -41, 46, 74, 5, sky.pale),
  heart(0, -4, 14, pink.base),
  circle(0, 41, 4, white));

/** A keyboard key about x, y. `face` is 'left', 'right', or the word on the key. */
export function keyCap(x, y, width, height, face) {
  const slab = (sink, fill) => roundRect(-width / 2, sink - height / 2, width, height * 0.86, height * 0.22, fill,
    outline(grey.deep, Math.max(2, height * 0.05)));
  const isArrow = ['left', 'right'].includes(face);
  return group({ x, y }, slab(height * 0.14, grey.base), slab(0, white),
    (isArrow ? symbol : text)(face, 0, -height * 0.07, height * 0.54, grey.deep));
}

/** A white-rimmed arrow along the path `d`, with its head on `tip`, turned clockwise from pointing up. */
export function boldArrow(d, tip, rotate) {
  const shape = (colour, spread) => [
    stroke(d, colour, 24 + 2 * spread),
    group({ x: tip[0], y: tip[1], rotate }, softPolygon([[-26, 8], [0, -26], [26, 8]], 6 + spread, colour)),
  ];
  return [shape(white, 6), shape(orange.shade, 0)];
}

// Laid over the middle of what is to be tilted, and rocked counter-clockwise about it: the phone tilts as it goes.
const tiltHint = [
  boldArrow('M64 156A182 182 0 0 0 52 266', [52, 270], 166),
  circle(76, 124, 54, white), circle(76, 124, 48, orange.pale),
  phone(76, 124, 72),
];

export default [
  picture('qmvt_gj_jt_1.png', 84, 130, boldArrow('M42 108V44', [42, 42], 0)),
  picture('qmvt_gj_jt_2.png', 84, 130, boldArrow('M42 22V86', [42, 88], 180)),
  picture('qmvt_gj_zsjt.png', 460, 460, tiltHint),
];
