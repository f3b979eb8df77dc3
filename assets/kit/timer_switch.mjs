// A kitchen timer for the knob switch: its dial, its knob, and the mark that shows how far to turn.
import { circle, palette, picture, polar, roundRect, softPolygon, times, white } from '../art/index.mjs';

const { cream, mint, red } = palette;

export default [
  picture('timer_dial.png', 200, 200,
    circle(100, 100, 99, mint.base), circle(100, 100, 90, cream.pale),
    times(12, (i) => circle(...polar(100, 100, 77, i * 30), i % 3 ? 3.5 : 6, mint.shade))),
  picture('timer_knob.png', 128, 128,
    circle(64, 64, 63, red.shade), circle(64, 64, 55, red.base),
    roundRect(49, 6, 30, 116, 15, red.light), circle(64, 24, 7, white)),
  picture('timer_mark.png', 44, 40, softPolygon([[8, 8], [36, 8], [22, 32]], 6, red.base)),
];
