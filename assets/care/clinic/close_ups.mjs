// What slides in from the left while the baby is examined: the beating heart, the monitor and the temperature scale.
import {
  circle, clip, cutOut, ellipse, group, heart, icon, ink, line, mirrored, outline, palette, picture, rect, roundRect,
  softPolygon, stroke, times, white,
} from '../../art/index.mjs';
import { beat } from './instruments.mjs';

const { green, grey, lilac, mint, night, orange, pink, red, sky, yellow } = palette;

const beatingHeart = group({ x: 92, y: 92 },
  circle(0, 0, 91, white), circle(0, 0, 82, pink.pale, outline(pink.base, 6)),
  heart(0, 7, 54, red.shade), heart(0, 2, 53, red.base),
  stroke('M-40-16Q-38-28-26-29', white, 6, { opacity: 0.7 }),
  mirrored(0,
    circle(-16, 0, 5, ink), ellipse(-28, 12, 7, 4.5, red.light), stroke('M-64-22Q-72 2-58 26', pink.shade, 5)),
  stroke('M-8 12Q0 21 8 12', ink, 4));

const screen = { width: 224, height: 190 };

const monitor = [
  roundRect(0, 8, 224, 182, 30, lilac.shade), roundRect(0, 0, 224, 182, 30, lilac.base),
  roundRect(14, 14, 196, 128, 18, night.deep),
  times(7, (i) => line(37 + i * 25, 18, 37 + i * 25, 138, night.shade, 2)),
  times(4, (i) => line(18, 40 + i * 25, 206, 40 + i * 25, night.shade, 2)),
  heart(188, 33, 12, red.base),
  [red, yellow, green].map((hue, i) => circle(40 + i * 30, 162, 10, hue.light)),
  times(4, (i) => line(150 + i * 13, 155, 150 + i * 13, 169, lilac.deep, 5)),
];

/** As wide as the monitor, since the game uncovers it from the monitor's left edge. */
const trace = group({ x: 22, y: 94 },
  stroke(`M0 0${beat.repeat(3)}`, mint.base, 11, { opacity: 0.3 }), stroke(`M0 0${beat.repeat(3)}`, mint.light, 5));

// The reading climbs the tube's height from 35° to 39°. Its marker rides outside the tube's left edge, on the card.
const tube = { width: 28, height: 210 };
const card = { width: 148, height: 330 };
const onCard = (...content) => group({ x: card.width / 2, y: card.height / 2 }, content);

const colourScale = [red, orange, green, sky].map((hue, i) => rect(0, [0, 50, 104, 168][i], tube.width, 64, hue.base));

const casing = onCard(cutOut(roundRect(-13, -104, 26, 208, 13, '#000'),
  roundRect(-73, -140, 146, 304, 34, white), roundRect(-66, -133, 132, 290, 28, sky.pale, outline(sky.base, 5)),
  roundRect(-21, -113, 42, 236, 21, grey.base), circle(0, 122, 28, grey.base),
  roundRect(-18, -110, 36, 236, 18, white), circle(0, 122, 25, white)),
circle(0, 122, 19, red.base), circle(-6, 115, 5, red.pale));

const markings = onCard(
  clip(roundRect(-13, -104, 26, 208, 13, white),
    times(12, (i) => line(i % 2 ? 6 : 0, -92 + i * 17, 14, -92 + i * 17, white, 3))),
  icon('hot-face', 43, -82, 40), icon('face-with-thermometer', 43, -26, 40), icon('smiling-face', 43, 40, 40));

const marker = [
  softPolygon([[9, 8], [36, 22], [9, 36]], 7, white), softPolygon([[9, 8], [36, 22], [9, 36]], 4, red.shade),
];

export default [
  picture('yl_tool_tzq_2.png', 184, 184, beatingHeart),
  picture('yl_tool_ecg_2.png', screen.width, screen.height, monitor),
  picture('yl_tool_ecg_3.png', screen.width, screen.height, trace),
  picture('yl_tool_tw_4.png', tube.width, tube.height, colourScale),
  picture('yl_tool_tw_3.png', card.width, card.height, casing),
  picture('yl_tool_tw_2.png', card.width, card.height, markings),
  picture('yl_tool_tw_1.png', 44, 44, marker),
];
