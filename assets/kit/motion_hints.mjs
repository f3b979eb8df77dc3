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
// It keeps within 60 of the middle, so that as it rocks it stays on the thing that it turns.
const tiltHint = [
  boldArrow('M262 184A50 50 0 0 0 184 212', [182, 218], 240),
  circle(230, 230, 40, white), circle(230, 230, 35, orange.pale),
  phone(230, 230, 56),
];

export default [
  picture('qmvt_gj_jt_1.png', 84, 130, boldArrow('M42 108V44', [42, 42], 0)),
  picture('qmvt_gj_jt_2.png', 84, 130, boldArrow('M42 22V86', [42, 88], 180)),
  picture('qmvt_gj_zsjt.png', 460, 460, tiltHint),
];
