// How each of the five rooms is told apart, in the order of their numbers. Emblems are about 100 pixels across.
import { circle, ellipse, group, icon, ink, outline, palette, path, roundRect, stroke, white } from '../art/index.mjs';
import { closedDiaper } from '../baby/index.mjs';

const { lilac, mint, orange, pink, sky, yellow } = palette;

export const rubberDuck = [
  ellipse(38, -14, 13, 7, orange.shade),
  path('M-46-6Q-30 6-4 2L30 0Q48 38 4 40H-12Q-48 38-46-6Z', yellow.base, outline(yellow.shade, 3)),
  circle(12, -19, 23, yellow.base, outline(yellow.shade, 3)),
  path('M-26 14Q-12 10 6 14Q4 30-10 28Q-22 26-26 14Z', yellow.shade),
  circle(19, -24, 4, ink),
];

const bathtub = [
  [[-30, -4, 14], [32, -4, 13], [30, -30, 7]].map((foam) => circle(...foam, white, outline(sky.base, 3))),
  group({ y: -20, scale: 0.62 }, rubberDuck),
  stroke('M-24 34L-28 44M24 34L28 44', sky.deep, 8),
  path('M-43 4H43Q42 38 16 38H-16Q-42 38-43 4Z', sky.shade),
  roundRect(-49, -2, 98, 13, 7, sky.base),
];

const bottle = group({ rotate: 24 },
  path('M-13-28Q-6-34-6-43A6 6 0 0 1 6-43Q6-34 13-28Z', orange.base),
  roundRect(-21, -20, 42, 66, 13, white, outline(sky.shade, 4)),
  stroke('M-19 2H-6M-19 14H-6M-19 26H-6', sky.base, 4),
  roundRect(-21, -30, 42, 16, 6, pink.shade));

export const rooms = [
  { name: 'Clinic', hue: mint, emblem: icon('stethoscope', 0, 0, 100) },
  { name: 'Kitchen', hue: yellow, emblem: bottle },
  { name: 'Nursery', hue: pink, emblem: group({ y: 4, scale: [0.44, 0.52] }, closedDiaper()) },
  { name: 'Bathroom', hue: sky, emblem: bathtub },
  { name: 'Bedroom', hue: lilac, emblem: icon('crescent-moon', -2, 0, 96) },
].map((room, i) => ({ ...room, number: i + 1 }));

export const roomEmblem = ({ emblem }, x, y, size) => group({ x, y, scale: size / 100 }, emblem);
