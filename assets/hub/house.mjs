// The hall: a doll's house with two doors downstairs and three upstairs. The game stretches it to the window, so it is
// drawn for a 9:16 window, 1138 high, and squeezed into pictures made for 960.
import {
  bunting, caption, circle, clip, cloud, flower, glow, gradient, group, heart, icon, line, mirrored, palette, path,
  picture, polka, polygon, rect, roundRect, sparkle, star, stroke, times, white,
} from '../art/index.mjs';
import { teddy } from '../baby/index.mjs';
import { floor, rug, wallPicture } from '../care/scenery.mjs';
import { padlock } from '../kit/props.mjs';
import { roomEmblem, rooms } from './rooms.mjs';

const { cream, green, lilac, mint, peach, pink, red, sky, wood, yellow } = palette;

const fullHeight = 1138;
const squeeze = 960 / fullHeight;
const [middle, upstairs, downstairs] = [326, 462, 700];
const squeezed = (x, y, ...drawing) => group({ x, y, scale: [1, squeeze] }, drawing);

const garden = [
  gradient([sky.light, sky.pale], (fill) => rect(0, 0, 640, 420, fill)),
  circle(58, 168, 34, yellow.base), cloud(112, 190, 50), cloud(590, 196, 56),
  roundRect(470, 160, 54, 110, 6, peach.shade), roundRect(462, 150, 70, 20, 8, cream.pale),
];

function roof() {
  const ridge = `M-30 352L${middle} 128L682 352`;
  const tile = (i) => circle(middle - i * 31, 150 + i * 19.5, 19, red.light);
  return [mirrored(middle, times(12, tile)), stroke(ridge, red.base, 40),
    stroke(ridge, red.light, 5, { opacity: 0.7 })];
}

const attic = [
  clip(polygon([[0, 340], [middle, 130], [640, 330], [640, upstairs], [0, upstairs]], white),
    rect(0, 120, 640, 350, cream.light), polka(640, 470, 44, (x, y) => circle(x, y, 4, cream.shade, { opacity: 0.6 }))),
  rect(0, upstairs - 54, 640, 54, cream.base),
  rect(0, upstairs - 58, 640, 6, white),
  icon('potted-plant', 74, upstairs - 36, 76),
  group({ x: 588, y: upstairs - 34, scale: 0.38 }, teddy()),
];

const groundFloor = [
  rect(0, upstairs, 640, downstairs - upstairs, peach.pale),
  times(16, (i) => rect(i * 40 + 10, upstairs, 20, downstairs - upstairs, peach.light, { opacity: 0.45 })),
  rect(0, downstairs - 74, 640, 74, peach.light),
  rect(0, downstairs - 78, 640, 7, white),
  floor(downstairs, fullHeight),
  wallPicture(194, 566, sky, 'rainbow', 58),
  wallPicture(458, 566, mint, 'tulip', 58),
];

const balcony = [
  mirrored(middle, bunting(-6, 262, upstairs + 18, { sag: 8, count: 9, size: 20 })),
  rect(0, upstairs, 640, 20, wood.base),
  rect(0, upstairs, 640, 7, wood.light),
];

function staircase() {
  const steps = 9;
  const rise = (downstairs + 14 - upstairs) / steps;
  const step = (i) => {
    const [y, half] = [upstairs + i * rise, 62 + i * 5.5];
    const band = (spread, fill, tread) =>
      [rect(middle - spread, y, 2 * spread, rise, fill),
        roundRect(middle - spread - 2, y, 2 * spread + 4, 9, 4, tread)];
    return [band(half, wood.base, wood.light), band(half * 0.6, pink.base, pink.light)];
  };
  const baluster = (i) =>
    line(middle - 64 - i * 11.5, upstairs - 22 + i * 51, middle - 64 - i * 11.5, upstairs + 30 + i * 53, white, 7);
  return [times(steps, step), mirrored(middle, times(5, baluster),
    line(middle - 64, upstairs - 22, middle - 110, downstairs - 56, white, 9),
      circle(middle - 110, downstairs - 62, 11, yellow.base))];
}

const block = (x, y, hue, letter) => [roundRect(x, y, 44, 44, 9, hue.shade), roundRect(x, y, 44, 38, 9, hue.base),
  caption(letter, x + 22, y + 19, 28, { edge: hue.shade })];

const beachBall = group({ x: 520, y: 986, rotate: 24 }, circle(0, 0, 34, white),
  mirrored(0, path('M0-34A34 34 0 0 1 0 34Q40 0 0-34Z', red.base)), path('M0-34Q20 0 0 34Q-20 0 0-34Z', sky.base));

const playthings = [
  rug(320, 950, 250, 92, mint),
  block(40, 850, sky, 'B'), block(88, 850, lilac, 'C'), block(64, 807, pink, 'A'),
  beachBall,
];

/**
 * `corner` is the door picture's bottom-left in the background and `signAt` its sign's foot, as the hall places
 * them.
 */
const doorways = [
  { corner: [38, 324], centre: 96, sill: downstairs, signAt: [0.5, 30] },
  { corner: [128, 434], centre: 176, sill: upstairs, signAt: [0.6, 30] },
  { corner: [200, 522], centre: middle, sill: upstairs, signAt: [1.1, 30] },
  { corner: [436, 438], centre: 484, sill: upstairs, signAt: [0.51, 30] },
  { corner: [505, 328], centre: 553, sill: downstairs, signAt: [0.7, 34] },
];

// A door is drawn about the middle of its sill.
const arch = (half, height) => `M${-half} 0V${half - height}A${half} ${half} 0 0 1 ${half} ${half - height}V0Z`;
const doorFrame = (hue) => [path(arch(48, 142), hue.shade), path(arch(45, 139), white)];
const porthole = [heart, flower, star, cloud, sparkle];

const closedDoor = ({ hue, number }) => [
  doorFrame(hue), path(arch(39, 133), hue.base),
  circle(0, -94, 23, hue.pale), porthole[number - 1](0, -94, 16, hue.shade),
  mirrored(0, roundRect(-28, -50, 24, 38, 6, hue.shade, { opacity: 0.55 })),
  circle(28, -61, 6, white),
];

const openDoor = (room) => [
  doorFrame(room.hue), path(arch(39, 133), yellow.light), rect(-39, -24, 78, 24, yellow.pale),
  glow(6, -66, 36, white), roomEmblem(room, 8, -62, 48),
  path('M-39 0V-94Q-38-118-18-122V-8Z', room.hue.shade), circle(-23, -60, 3.5, white),
];

const doorGlow = [[26, 0.3, yellow.base], [16, 0.8, yellow.base], [6, 1, white]]
  .map(([width, opacity, colour]) => stroke(arch(49, 143), colour, width, { opacity }));

/** The signs' plates are on the wall, so that only the emblem darkens when its door is locked. */
const signPlates = doorways.map(({ centre, sill }, i) =>
  [circle(centre, sill - 171, 36, rooms[i].hue.shade), circle(centre, sill - 171, 31, rooms[i].hue.light)]);

function doorPictures(room, i) {
  const { corner: [left, bottom], centre, sill, signAt: [across, down] } = doorways[i];
  const width = 2 * (centre - left);
  const sillY = 144;
  const height = Math.round(sillY + (fullHeight - sill) * squeeze - bottom);
  const door = (offset, margin, drawing) =>
    picture(`ui_door_${3 * i + offset}.png`, width + 2 * margin, height + 2 * margin,
    squeezed(width / 2 + margin, sillY + margin, drawing));
  const signShift = Math.round((across - 0.5) * width);
  return [
    door(1, 0, closedDoor(room)),
    door(2, 0, openDoor(room)),
    door(3, 24, [doorGlow, sparkle(-56, -128, 12), sparkle(58, -96, 10)]),
    picture(`ui_icon_${2 * i + 1}.png`, 76 + 2 * signShift, 34 + down, squeezed(38, 64, roomEmblem(room, 0, -36, 50))),
  ];
}

const lockBadge = ({ number }) => picture(`ui_level_${number}.png`, 72, 76, squeezed(36, 38,
  group({ scale: 0.72 }, padlock()), roundRect(-14, -2, 28, 30, 8, yellow.base),
    caption(number, 0, 14, 32, { hue: yellow })));

/** The flower bed in front of the house. */
const border = [
  times(9, (i) => circle(i * 80, 84, 52, green.base)),
  times(8, (i) => circle(40 + i * 80, 104, 50, green.shade)),
  times(5, (i) => flower(180 + i * 70, i % 2 ? 70 : 48, 15, [white, pink.light, lilac.light][i % 3])),
];

export default [
  picture('ui_bg_1.jpg', 640, 960,
    squeezed(0, 0, garden, attic, roof(), groundFloor, balcony, staircase(), signPlates, playthings)),
  picture('ui_dtbg_1.png', 640, 96, border),
  rooms.map(doorPictures),
  rooms.slice(1).map(lockBadge),
];
