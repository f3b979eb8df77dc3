// The kitchen. The game stretches it to the window, so it is drawn at 9:16 and squeezed into its picture.
import {
  circle, ellipse, flower, groundShadow, group, heart, icon, mix, outline, palette, path, picture, polka, rect,
  roundRect, stroke, times, white,
} from '../../art/index.mjs';
import { curtainedWindow, wallShelf } from '../scenery.mjs';

const { cream, lilac, mint, peach, pink, sky, wood, yellow } = palette;

const [width, height] = [640, 1138];
const [tilesTop, counterBack, counterFront] = [548, 772, 892];

const wall = () => [
  rect(0, 0, width, height, mix(yellow.pale, yellow.light, 0.45)),
  polka(width, tilesTop, 72, (x, y, i) => (i % 2 ? circle(x, y, 5, white) : flower(x, y, 10, white, yellow.light))),
];

function tiles() {
  const tile = (column, row) => roundRect(column * 80 - (row % 2) * 40 + 2, tilesTop + row * 56 + 2, 76, 52, 9,
    (column * 2 + row * 3) % 7 ? mint.light : mix(mint.light, mint.base, 0.3));
  return [
    rect(0, tilesTop, width, counterBack - tilesTop, mint.pale),
    times(4, (row) => times(9, (column) => tile(column, row))),
    rect(0, tilesTop - 14, width, 14, white),
  ];
}

const hangingMug = (x, y, hue) => [
  stroke(`M${x} ${y}v14`, wood.base, 5),
  group({ x, y: y + 24, rotate: -62 },
    circle(0, 0, 11, 'none', outline(hue.base, 6)),
    roundRect(-50, -21, 44, 46, 11, hue.light),
    heart(-28, 2, 10, white)),
];

const furnishings = () => [
  group({ x: 300, y: 366, scale: 1.35 }, curtainedWindow(0, 0, pink), icon('potted-plant', -40, 48, 52)),
  wallShelf(566, 350, ['honey-pot', 'shortcake']),
  wallShelf(566, 464, ['glass-of-milk', 'teacup-without-handle']),
  roundRect(490, 580, 160, 10, 5, wood.base),
  hangingMug(520, 586, pink), hangingMug(596, 586, lilac),
];

const fruitBowl = (x, y) => [
  groundShadow(x, y, 56, 9),
  icon('banana', x + 26, y - 70, 66), icon('pear', x - 32, y - 66, 58), icon('red-apple', x, y - 58, 52),
  path(`M${x - 66} ${y - 48}H${x + 66}C${x + 62} ${y + 16} ${x - 62} ${y + 16} ${x - 66} ${y - 48}Z`, white),
  times(5, (i) => circle(x - 40 + i * 20, y - 30, 5, sky.base)),
];

const cupboardDoor = (x) => [
  roundRect(x + 8, counterFront + 44, 144, 220, 16, peach.light),
  heart(x + 80, counterFront + 78, 11, white),
];

// The bottle is stood on the mat, at (320, 260) from the picture's bottom-left; its cap is put down to the right.
const counter = () => [
  rect(0, counterFront, width, height - counterFront, peach.base),
  times(4, (i) => cupboardDoor(i * 160)),
  rect(0, counterBack, width, counterFront - counterBack, wood.light),
  rect(0, counterBack, width, 10, mix(wood.light, wood.base, 0.5)),
  stroke('M150 800h50M470 806h110M40 866h110M470 876h50', wood.pale, 4, { opacity: 0.7 }),
  rect(0, counterFront, width, 26, wood.base),
  rect(0, counterFront + 26, width, 8, peach.shade, { opacity: 0.5 }),
  ellipse(320, 832, 142, 42, pink.base),
  ellipse(320, 828, 142, 40, pink.light),
  ellipse(320, 828, 124, 31, 'none', { ...outline(cream.pale, 4), strokeDasharray: '10 11' }),
];

export default [
  picture('ui_bg_3.jpg', width, 960, group({ scale: [1, 960 / height] },
    wall(), tiles(), furnishings(), counter(), fruitBowl(112, 790))),
];
