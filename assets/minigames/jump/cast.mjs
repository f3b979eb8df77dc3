// The jump game's bunny, its treats and its sky.
import {
  circle, cloud, ellipse, faded, gradient, group, icon, ink, mirrored, outline, palette, path, randomStream, rect,
  softPolygon, sparkle, stroke, times, white,
} from '../../art/index.mjs';
import { brightEye, flowerBed, hotAirBalloon, rainbow, tree } from '../countryside.mjs';

const { green, lilac, mint, pink, red, sky, yellow } = palette;

/** From crouching to flying. `ears` and `arms` are degrees from upright; `legs` is how far the feet hang. */
export const poses = [
  { squash: 0.8, ears: 42, arms: 140, legs: 0 },
  { squash: 0.9, ears: 30, arms: 120, legs: 1 },
  { squash: 1, ears: 8, arms: 95, legs: 5 },
  { squash: 0.94, ears: 28, arms: 80, legs: 2 },
  { squash: 1, ears: 13, arms: 70, legs: 5 },
];

/** Fits 104 × 132 about its centre. */
export function bunny(x, y, scale = 1, { squash, ears, arms, legs } = poses[4]) {
  const fur = outline(lilac.base, 2.5);
  return group({ x, y: y + 60 * scale, scale: [scale * (1.4 - 0.4 * squash), scale * squash] }, group({ y: -60 },
    mirrored(0,
      group({ x: -13, y: -22, rotate: -ears }, ellipse(0, -20, 10.5, 22, white, fur),
        ellipse(0, -19, 5, 15, pink.light)),
      group({ x: -13, y: 51 + legs, rotate: -legs * 8 }, ellipse(0, 0, 11, 7.5, white, fur)),
      group({ x: -15, y: 30, rotate: -arms }, ellipse(0, -14, 7, 14, white, fur))),
    ellipse(0, 36, 21, 19, red.base), path('M-20 41Q0 51 20 41Q16 55 0 55Q-16 55-20 41Z', red.shade),
    mirrored(0, circle(-8, 36, 3, yellow.light)),
    path('M0-30C22-30 33-13 34 1C35 18 18 25 0 25C-18 25-35 18-34 1C-33-13-22-30 0-30Z', white, fur),
    brightEye(-13, -3, 5.2), brightEye(13, -3, 5.2), mirrored(0, ellipse(-22, 8, 6.5, 4.5, pink.light)),
    path('M-5 10Q0 22 5 10Z', red.base), stroke('M-8 8Q-4 13 0 7Q4 13 8 8', ink, 2),
    softPolygon([[-2.5, 3], [2.5, 3], [0, 5.5]], 1.8, pink.shade)));
}

export const treats = [
  'carrot', 'strawberry', 'red-apple', 'tangerine', 'watermelon', 'grapes', 'cherries', 'peach',
  'pear', 'banana', 'doughnut', 'cupcake', 'lollipop', 'candy', 'cookie', 'star',
];

/** A treat afloat in a bubble 58 pixels across. */
export const treat = (name, x, y, scale = 1) => group({ x, y, scale },
  circle(0, 0, 27.5, white, { fillOpacity: 0.8, ...outline(white, 2.5) }), icon(name, 0, 0, 42));

export const softCloud = (x, y, r) => [cloud(x, y + r * 0.06, r, lilac.pale), cloud(x, y, r * 0.97)];

/** 640 × 960; its top edge meets its bottom edge. */
export function endlessSky() {
  const random = randomStream(5);
  return [
    gradient([sky.light, '#a9dcfa', lilac.light, '#c4dcfb', sky.light], (fill) => rect(0, 0, 640, 960, fill)),
    times(30, (i) => sparkle(20 + ((i * 247) % 600), 20 + i * 31, 5 + random() * 8, white, { opacity: 0.6 })),
    faded(0.4, cloud(90, 120, 80), cloud(530, 380, 100), cloud(250, 560, 56), cloud(470, 850, 70)),
    faded(0.5, hotAirBalloon(520, 130, 0.8, pink), hotAirBalloon(90, 390, 0.6, yellow)),
  ];
}

/** The lower part of a 640 × 960 picture. */
export const meadow = () => [
  faded(0.85, rainbow(320, 830, 270, 20)), softCloud(80, 745, 100), softCloud(560, 750, 100),
  ellipse(110, 900, 330, 130, mint.light), ellipse(560, 910, 320, 130, green.light),
  tree(70, 860, 1.15), tree(165, 835, 0.6, mint, yellow.light), tree(570, 865, 1.2, pink, white),
  tree(470, 838, 0.62, green, yellow.light),
  path('M0 862Q160 836 320 852T640 850V960H0Z', green.base),
  path('M0 930Q180 905 340 925T640 918V960H0Z', green.shade, { opacity: 0.35 }),
  flowerBed(640, 895, 950, 15),
];
