// The five bath tools.
import {
  circle, clip, drop, ellipse, gradient, group, heart, icon, line, outline, palette, path, polar, rect, roundRect,
  stroke, times, white,
} from '../../art/index.mjs';

const { green, grey, lilac, mint, orange, pink, sky, yellow } = palette;

export const bubble = (x, y, r) => [
  circle(x, y, r, sky.pale, { fillOpacity: 0.75, ...outline(sky.base, Math.max(1.5, r / 9)) }),
  stroke(`M${polar(x, y, r * 0.6, 285)}A${r * 0.6} ${r * 0.6} 0 0 1 ${polar(x, y, r * 0.6, 345)}`, white, r / 4.5),
];

/** A pump bottle, 100 × 150 from its top-left corner, where the spout is. */
export const shampoo = (isPressed = false) => [
  group({ y: isPressed ? 10 : 0 },
    line(58, 12, 58, 34, orange.light, 11, { strokeLinecap: 'butt' }),
    stroke('M18 14Q20 9 30 9H70', orange.base, 13)),
  roundRect(41, 30, 34, 18, 6, orange.base),
  path('M44 44H72Q96 52 96 84V128Q96 148 76 148H40Q20 148 20 128V84Q20 52 44 44Z', yellow.shade),
  path('M44 44H68Q87 54 87 84V126Q87 143 70 143H38Q20 143 20 126V84Q20 52 44 44Z', yellow.base),
  stroke('M29 80Q30 64 40 57', yellow.pale, 5),
  circle(56, 103, 28, white), icon('baby-chick', 56, 103, 42),
  isPressed && drop(11, 36, 12, pink.base, { rotate: 30 }),
];

/** 160 × 104, about its middle. */
export const soap = [
  roundRect(-78, -32, 156, 82, 36, pink.shade),
  roundRect(-78, -44, 156, 76, 36, pink.base),
  roundRect(-54, -30, 108, 48, 22, 'none', outline(pink.light, 5)),
  heart(0, -5, 16, pink.pale),
  bubble(58, -38, 15), bubble(34, -47, 9), bubble(-66, 30, 11),
];

/** 100 wide, about the middle of its rim. */
export const soapDish = [
  ellipse(0, 0, 48, 13, mint.shade),
  roundRect(-26, 20, 52, 9, 4, mint.shade),
  path('M-49 0Q0 22 49 0Q46 24 20 24H-20Q-46 24-49 0Z', mint.base),
  [-24, 0, 24].map((x) => circle(x, x ? 15 : 17.5, 3, mint.pale)),
];

/** Head and handle, 78 × 217 from the top-left corner. The head sprays down to the left. */
export const showerHead = [
  stroke('M48 44Q66 70 58 128', grey.shade, 25), stroke('M47 44Q64 70 56 128', grey.light, 17),
  roundRect(42, 112, 31, 88, 15, sky.shade), roundRect(42, 112, 24, 86, 12, sky.base),
  stroke('M50 126V160', sky.pale, 4),
  roundRect(46, 194, 23, 20, 6, grey.shade),
  group({ x: 37, y: 52, rotate: -24 },
    ellipse(7, 0, 30, 40, sky.shade), ellipse(-3, 0, 30, 41, sky.base), ellipse(-6, 0, 22, 33, white),
    circle(-6, 0, 3.2, sky.shade),
    times(8, (i) => group({ x: -6, scale: [0.64, 1] }, ellipse(...polar(0, 0, 21, i * 45), 5, 3.2, sky.shade)))),
];

/** The hose trails to the picture's far corner, and fades there so that it never shows an end. */
export function hose() {
  const course = 'M57 206C56 420 150 520 270 570S450 640 474 724';
  const ribbon = (colour, width, more) =>
    gradient([...times(6, () => colour), [colour, 0]], (paint) => stroke(course, paint, width, more));
  return [ribbon(grey.shade, 17), ribbon(grey.light, 12, { strokeDasharray: '7 3', strokeLinecap: 'butt' })];
}

function terry(shape, bandY) {
  return clip(path(shape, white),
    rect(-100, -10, 240, 220, green.base),
    [0, 15].map((down) =>
      stroke(`M-80 ${bandY + down}Q20 ${bandY + down + 16} 120 ${bandY + down}`, white, 7 - down / 5)));
}

/** Folded over a rail, 112 × 146 from its top-left corner. */
export const foldedTowel = [
  path('M30 6H92Q106 6 106 22Q112 80 108 142Q70 148 26 140Z', green.shade),
  times(9, (i) => line(9 + i * 10.5, 112, 8 + i * 10.5, 132, green.light, 6)),
  terry('M22 4Q54 10 86 4Q98 4 98 18Q94 70 99 120Q50 126 2 120Q10 70 8 18Q8 4 22 4Z', 82),
  stroke('M22 14Q42 18 62 17', green.light, 5), heart(52, 52, 17, white),
];

/** Pinched at 0, 0 and hanging from there. */
export const heldTowel = [
  path('M4 4Q70 30 108 124Q90 150 56 150Z', green.shade),
  terry('M-10 6Q0-4 12 6Q56 60 78 152Q44 176 14 162Q-18 170-44 146Q-42 60-10 6Z', 118),
  stroke('M-4 22Q-18 56-20 84M10 22Q30 52 40 82', green.shade, 4), heart(9, 88, 16, white),
];

/** A powder puff with a bow, radius 56. */
export const puff = [
  [[5, lilac.light], [0, white]].map(([y, fill]) =>
    group({ y, scale: [1, 0.8] },
      times(12, (i) => circle(...polar(0, 0, 41, i * 30), 15, fill, outline(lilac.light, 3))))),
  ellipse(0, 0, 47, 37, white), ellipse(0, -3, 35, 27, pink.light),
  [-1, 1].map((side) => group({ y: -5, scale: [side, 1] }, path('M0 0Q14-20 25-12Q31 0 25 11Q14 18 0 0Z', pink.shade))),
  circle(0, -5, 7, pink.base),
];

/** The puff on its tub, 116 × 132 about the middle. */
export const powderTub = [
  path('M-54 0V42Q-54 64 0 64Q54 64 54 42V0Z', lilac.base),
  path('M34 0V60Q54 55 54 42V0Z', lilac.shade),
  [-32, -4, 22].map((x, i) => heart(x, i === 1 ? 46 : 43, 8, lilac.pale)),
  ellipse(0, 4, 56, 22, lilac.shade),
  group({ y: -17, scale: 0.94 }, puff),
];
