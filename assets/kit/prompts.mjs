// What shows the player the next move, and what bars it.
import { circle, group, outline, palette, path, picture, stroke, white } from '../art/index.mjs';
import { fatArrow, padlock } from './props.mjs';

const { green, peach, pink, sky } = palette;

/** A hand whose fingertip is at 0, 0, pointing up. */
function pointingHand() {
  const shape =
    'M-10 10A10 10 0 0 1 10 10V40C14 32 27 34 28 44C33 38 44 41 44 50C50 46 58 50 58 58V76C58 92 50 100 44 104'
    + 'H0C-10 96-22 80-32 66C-38 56-26 47-18 56L-10 65Z';
  return [
    path(shape, white, outline(white, 11)),
    path(shape, peach.light, outline(peach.deep, 3)),
    stroke('M10 40V56M28 44V58M44 50V61', peach.shade, 3),
    stroke('M1 104H43', white, 22),
    stroke('M1 104H43', sky.base, 14),
  ];
}

export function tick(size) {
  const mark = 'M-34 2L-11 27L35-29';
  return group({ x: size / 2, y: size / 2, scale: size / 100 }, stroke(mark, white, 29), stroke(mark, green.shade, 18));
}

export default [
  picture('ui_shouzhi.png', 110, 120, circle(11, 20, 11, white, { opacity: 0.6 }),
    group({ x: 8, y: 17, rotate: -38, scale: 0.86 }, pointingHand())),
  picture('ui_jt 2.png', 100, 100, group({ x: 40, y: 60, rotate: 225, scale: 1.05 }, fatArrow(pink))),
  picture('ui_jt.png', 60, 66, group({ x: 30, y: 33, scale: 0.65 }, fatArrow(green))),
  picture('suo.png', 60, 68, group({ x: 30, y: 34, scale: 0.6 }, padlock())),
  picture('duigou.png', 64, 64, tick(64)),
];
