// The notebook in which a room's tasks are ticked off. The rooms lay their icons and boxes over its lines.
import {
  caption, circle, heart, line, outline, palette, picture, roundRect, star, stroke, times, white,
} from '../art/index.mjs';
import { roundButtons } from '../kit/props.mjs';

const { cream, grey, mint, pink, red, sky, yellow } = palette;

const ring = (y) =>
  [circle(62, y, 10, mint.deep), stroke(`M62 ${y}H14`, white, 17), stroke(`M62 ${y}H14`, grey.base, 9)];

const book = [
  roundRect(18, 2, 480, 496, 44, white),
  roundRect(26, 10, 464, 480, 38, mint.shade),
  roundRect(26, 10, 464, 468, 38, mint.base),
  roundRect(44, 34, 428, 430, 24, cream.shade),
  roundRect(44, 26, 428, 428, 24, cream.pale),
  roundRect(120, 42, 280, 68, 34, pink.light),
  caption('To do', 260, 76, 50),
  star(156, 75, 18, yellow.base),
  star(364, 75, 18, yellow.base),
  times(3, (i) => line(96, 215 + i * 96, 446, 215 + i * 96, sky.light, 3, { strokeDasharray: '2 9' })),
  times(3, (i) => heart(230 + i * 36, 431, 10, pink.light)),
  times(6, (i) => ring(75 + i * 66)),
];

export default [
  picture('ts_tsb_1.png', 500, 500, book),
  picture('ts_tsb_5.png', 56, 56, roundRect(4, 4, 48, 48, 13, white, outline(mint.shade, 5))),
  roundButtons('ts_tsb_3.png', 'ts_tsb_4.png', 84, 'close', red),
];
