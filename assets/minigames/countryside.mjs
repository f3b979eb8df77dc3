// Trees, flowers and faces that the outdoor games have in common. Plants stand on x, y.
import {
  circle, clip, ellipse, flower, group, ink, line, mirrored, outline, palette, polar, randomStream, rect, roundRect,
  stroke, times, white,
} from '../art/index.mjs';

const { green, lilac, mint, orange, pink, sky, wood, yellow } = palette;

export const brightEye = (x, y, r) =>
  [ellipse(x, y, r * 0.88, r, ink), circle(x + r * 0.28, y - r * 0.36, r * 0.36, white)];

/** Two eyes, a smile and rosy cheeks; at scale 1 it suits a head of radius 50. */
export const smile = (x, y, scale = 1, cheek = pink.base) => group({ x, y, scale },
  mirrored(0, ellipse(-30, 12, 9, 6, cheek, { opacity: 0.7 })), brightEye(-18, -2, 6), brightEye(18, -2, 6),
  stroke('M-8 10Q0 19 8 10', ink, 3.5));

export const sun = (x, y, r) => group({ x, y, scale: r / 50 },
  circle(0, 0, 92, yellow.pale, { opacity: 0.45 }),
  times(12, (i) => line(...polar(0, 0, 62, i * 30), ...polar(0, 0, i % 2 ? 70 : 77, i * 30), yellow.base, 9)),
  circle(0, 0, 50, yellow.base), circle(-2, -3, 45, yellow.light), smile(0, 2, 1, orange.base));

export function tree(x, y, scale, hue = green, fruit = pink.shade) {
  const crown = [circle(0, -92, 38, hue.base), circle(-28, -62, 29, hue.base), circle(28, -62, 29, hue.base)];
  return group({ x, y, scale }, roundRect(-8, -50, 16, 54, 6, wood.shade),
    clip(crown, rect(-60, -135, 120, 110, hue.shade), group({ x: -7, y: -9 }, crown)),
    [[-26, -66], [4, -104], [22, -68]].map(([fx, fy]) => circle(fx, fy, 6, fruit)));
}

export const tuft = (x, y, colour = green.shade) =>
  stroke(`M${x - 6} ${y}l-5-10M${x} ${y}v-15M${x + 6} ${y}l5-10`, colour, 4);

export const daisy = (x, y, r, petals) => [line(x, y, x, y - r * 2, green.shade, 4), flower(x, y - r * 2, r, petals)];

/** Flowers and grass by turns, evenly along `width`, between the heights `top` and `bottom`. */
export function flowerBed(width, top, bottom, count) {
  const random = randomStream(count);
  const petals = [white, pink.light, yellow.pale, lilac.light];
  return times(count, (i) => {
    const [x, y] = [((i + 0.5) * width) / count, top + random() * (bottom - top)];
    return i % 2 ? tuft(x, y) : daisy(x, y, 10 + random() * 4, petals[(i / 2) % petals.length]);
  });
}

export const rainbow = (cx, cy, r, band, tone = 'light') => [pink, orange, yellow, mint, sky, lilac].map((hue, i) => {
  const radius = r - i * band;
  return stroke(`M${cx - radius} ${cy}a${radius} ${radius} 0 0 1 ${2 * radius} 0`, hue[tone], band + 1);
});

export const hotAirBalloon = (x, y, scale, hue) => group({ x, y, scale },
  stroke('M-20 40L-10 68H10L20 40', wood.base, 2.5), roundRect(-13, 64, 26, 19, 6, wood.base),
  ellipse(0, 0, 44, 48, hue.base), ellipse(0, 0, 28, 48, hue.pale), ellipse(0, 0, 11, 48, hue.base),
  roundRect(-19, 40, 38, 9, 4, hue.base, outline(hue.base, 2)));
