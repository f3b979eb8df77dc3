// The brick breaker's pieces, each about its centre, and its night in space.
import {
  circle, clip, ellipse, faded, glow, gradient, group, mirrored, mix, outline, palette, path, randomStream, rect,
  roundRect, sparkle, star, stroke, symbol, times, white,
} from '../../art/index.mjs';
import { smile } from '../countryside.mjs';

const { green, lilac, mint, night, orange, pink, red, sky, yellow } = palette;

export const brickHues = [pink, orange, yellow, mint, sky];

/** 50 × 28 */
export const brick = (x, y, hue, scale = 1) => group({ x, y, scale },
  roundRect(-24, -13, 48, 26, 7, hue.shade), roundRect(-24, -13, 48, 21, 7, hue.base),
  stroke('M-17-7H-3', hue.pale, 3.5), circle(4, -7, 1.8, hue.pale));

/** 32 × 32 */
export const ball = (x, y, scale = 1) => group({ x, y, scale },
  circle(0, 0, 16, yellow.light), circle(-1, -1, 14, white), star(0, 0, 10.5, red.base));

/** 208 × 36 */
export const paddle = (x, y, scale = 1) => group({ x, y, scale },
  clip(roundRect(-104, -18, 208, 36, 18, white), rect(-104, -18, 208, 36, white),
    mirrored(0, rect(-104, -18, 38, 36, pink.shade), rect(-58, -18, 10, 36, pink.light),
      stroke('M-92-8H-76', pink.light, 4)),
    rect(-104, 10, 208, 8, night.base, { opacity: 0.18 })),
  smile(0, -5, 0.8));

/** 48 × 84 */
export function rocket(x, y, scale = 1, rotate = 0) {
  const hull = path('M0-41C18-26 18 2 12 22H-12C-18 2-18-26 0-41Z', white);
  return group({ x, y, scale, rotate },
    path('M-9 22Q-9 34 0 42Q9 34 9 22Z', orange.base), path('M-4 22Q-4 30 0 34Q4 30 4 22Z', yellow.light),
    mirrored(0, path('M-12 0Q-24 10-22 28L-10 20Z', red.base, outline(red.base, 2))),
    clip(hull, hull, rect(7, -42, 14, 66, lilac.light), rect(-20, -42, 40, 18, red.base)),
    circle(0, -8, 6.5, sky.base, outline(sky.deep, 2.5)));
}

const capsule = (x, y, hue, ...content) =>
  group({ x, y }, circle(0, 0, 29, hue.shade, outline(white, 4)), content);

/** The two pick-ups, 64 × 64. */
export const extraBall = (x, y) => capsule(x, y, green, ball(7, 4, 0.95), symbol('plus', -14, -9, 19));
export const rocketPickUp = (x, y) => capsule(x, y, sky, rocket(0, 0, 0.62, 35));

const ringedPlanet = (x, y) => group({ x, y, rotate: -18 },
  ellipse(0, 0, 78, 18, 'none', outline(pink.shade, 8)), circle(0, 0, 46, lilac.shade), smile(0, -14, 0.7, pink.base),
  stroke('M-78 0A78 18 0 0 0 78 0', pink.shade, 8));

/** Dusky, so as not to be taken for balls, and within the middle 430 pixels that the tallest window shows. */
export const planets = () => faded(0.9,
  ringedPlanet(430, 720), stroke('M170 740l70-40M178 750l46-26', lilac.shade, 3), star(166, 746, 14, lilac.base));

const crater = ([x, y, r]) =>
  [ellipse(x, y, r, r * 0.32, night.base), ellipse(x, y + 3, r * 0.85, r * 0.24, night.light)];

/** Stars over the moon's surface, 640 × 960. */
export function space() {
  const random = randomStream(11);
  const anywhere = () => [random() * 640, random() * 850];
  return [
    gradient([night.deep, night.shade, night.base, lilac.deep], (fill) => rect(0, 0, 640, 960, fill)),
    glow(140, 560, 260, lilac.shade, 0.3), glow(540, 780, 240, pink.shade, 0.25),
    times(90, () => circle(...anywhere(), 1 + random() * 1.4, white, { opacity: 0.3 + random() * 0.4 })),
    times(18, () => sparkle(...anywhere(), 5 + random() * 6, lilac.light, { opacity: 0.7 })),
    ellipse(320, 1010, 520, 150, mix(night.light, night.pale, 0.5)),
    [[150, 905, 40], [340, 885, 26], [490, 915, 44], [40, 935, 24], [280, 935, 30]].map(crater),
  ];
}
