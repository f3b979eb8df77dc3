// What slides in from the left while the baby is examined: the beating heart, the monitor and the temperature scale.
import {
  circle, cutOut, ellipse, group, heart, icon, ink, line, mirrored, outline, palette, picture, rect, roundRect,
  stroke, text, times, white,
} from '../../art/index.mjs';
import { beat } from './instruments.mjs';

const { green, lilac, mint, night, orange, pink, red, sky, yellow } = palette;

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

// The game slides the mercury's picture up the left edge of the colour scale, from 35° at its foot to 39° at its top,
// and over everything else. So that a column seems to grow, that picture is red below its middle and white above, and
// the glass behind it likewise: its red end hides in the bulb, and its white end in the top of the glass.
const scale = { width: 14, height: 160 };
const card = { width: 148, height: 364 };
const column = { x: -29, width: 18, red: 88, white: 76 };
const bulbY = 140;
const onCard = (...content) => group({ x: card.width / 2, y: card.height / 2 }, content);

const colourScale = [red, orange, green, sky].map((hue, i) => rect(0, i * 40, scale.width, 40, hue.base));

const glass = (colour, grow) =>
  [line(0, -140, 0, bulbY, colour, 32 + 2 * grow), circle(0, bulbY, 30 + grow, colour)];

const casing = onCard(
  cutOut(roundRect(-6, -80, 12, scale.height, 6, '#000'),
    roundRect(-74, -176, 148, 358, 34, white), roundRect(-69, -171, 138, 348, 30, sky.pale, outline(sky.base, 4))),
  group({ x: column.x },
    glass(sky.shade, 3.5), glass(white, 0),
    rect(-column.width / 2, 6, column.width, bulbY - 6, red.base), circle(0, bulbY, 26, red.base),
    stroke(`M-19 ${bulbY - 2}Q-19 ${bulbY - 9}-15 ${bulbY - 13}`, red.pale, 4)));

const markings = onCard(
  times(7, (i) => line(-6, -60 + i * 20, i % 2 ? 6 : 0, -60 + i * 20, white, 2.5)),
  text('°C', 36, -136, 40, sky.deep),
  icon('hot-face', 38, -78, 50), icon('face-with-thermometer', 38, -22, 50), icon('smiling-face', 38, 34, 50));

const mercuryBox = { width: 2 * (-column.x - scale.width / 2), height: 2 * column.red };
const mercury = group({ x: mercuryBox.width / 2, y: column.red },
  roundRect(-12, -column.white, 24, column.white + 20, 8, white),
  circle(0, 9, column.width / 2, red.base), rect(-column.width / 2, 9, column.width, column.red - 13, red.base));

export default [
  picture('yl_tool_tzq_2.png', 184, 184, beatingHeart),
  picture('yl_tool_ecg_2.png', screen.width, screen.height, monitor),
  picture('yl_tool_ecg_3.png', screen.width, screen.height, trace),
  picture('yl_tool_tw_4.png', scale.width, scale.height, colourScale),
  picture('yl_tool_tw_3.png', card.width, card.height, casing),
  picture('yl_tool_tw_2.png', card.width, card.height, markings),
  picture('yl_tool_tw_1.png', mercuryBox.width, mercuryBox.height, mercury),
];
