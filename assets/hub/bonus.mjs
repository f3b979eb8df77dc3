// The daily bonus: its button in the hall, the board and the treasure chests.
import {
  bunting, caption, circle, coin, digitSet, glow, groundShadow, group, mirrored, palette, panel, path, picture, rect,
  roundRect, sparkle, stroke, text, times, white,
} from '../art/index.mjs';
import { rays } from './level_up.mjs';

const { grey, lilac, night, orange, pink, wood, yellow } = palette;

// A chest is drawn in a box of 250 × 240.
const chestBase = (hue) => [
  roundRect(30, 130, 190, 96, 16, hue.shade),
  roundRect(30, 130, 190, 82, 16, hue.base),
  mirrored(125, rect(56, 130, 22, 96, yellow.base), times(2, (i) => circle(67, 170 + i * 32, 4, yellow.deep))),
  roundRect(24, 124, 202, 20, 8, yellow.shade),
];

const closedChest = (hue) => [
  path('M30 126V104Q30 52 84 52H166Q220 52 220 104V126Z', hue.base),
  path('M92 66H158Q164 72 158 78H92Q86 72 92 66Z', hue.light),
  mirrored(125, path('M56 126V59Q66 53 78 52V126Z', yellow.base)),
  chestBase(hue),
  roundRect(104, 108, 42, 50, 12, yellow.base),
  circle(125, 128, 7, yellow.deep),
  roundRect(122, 128, 6, 18, 3, yellow.deep),
];

function openChest(prize, coinRows) {
  const heap = coinRows.map((count, row) =>
    times(count, (i) => coin(125 + (i - (count - 1) / 2) * 36, 122 - row * 26, 22)));
  return [
    path('M34 128L24 56Q22 22 60 22H190Q228 22 226 56L216 128Z', yellow.shade),
    path('M48 128L39 58Q38 36 62 36H188Q212 36 211 58L202 128Z', pink.deep),
    glow(125, 104, 92, yellow.light),
    heap.reverse(),
    chestBase(pink),
    caption(prize, 125, 180, 52, { hue: pink }),
    sparkle(58, 70, 13),
    sparkle(194, 58, 16),
  ];
}

const chest = (name, drawing) => picture(`bonus/${name}.png`, 250, 240, groundShadow(125, 224, 112, 14), drawing);

/** The countdown is written on the plate, just under the picture's middle. */
const hallButton = (name, hue, plate, words, sink = 0) => picture(`bonus/${name}.png`, 156, 150,
  group({ x: 0, y: sink - 18, scale: 0.625 }, closedChest(hue)),
  roundRect(17, 70 + sink, 122, 38, 19, white),
  roundRect(20, 73 + sink, 116, 32, 16, plate),
  words ? text(words, 78, 89 + sink, 25, white) : []);

export default [
  hallButton('b1', pink, orange.shade, 'Bonus!'),
  hallButton('b2', { ...pink, base: pink.shade }, orange.deep, 'Bonus!', 5),
  hallButton('b3', { ...lilac, base: lilac.light, light: grey.pale }, night.base),
  picture('bonus/b4.png', 260, 260, rays(260, yellow.base)),
  picture('bonus/sbox.png', 560, 320, panel(560, 240, { hue: lilac }),
    bunting(22, 538, 24, { sag: 14, count: 11, size: 30 }),
    caption('Daily bonus', 280, 118, 70, { fill: yellow.base, hue: orange }),
    text('Pick a chest!', 280, 184, 36, wood.deep)),
  chest('box1', closedChest(pink)),
  chest('box2', openChest(10, [3])),
  chest('box3', openChest(30, [4, 3])),
  chest('box4', openChest(50, [5, 4, 3])),
  picture('bonus/guang.png', 460, 460, rays(460, white)),
  picture('bonus/jia.png', 56, 56, stroke('M10 28H38M24 14V42', orange.deep, 18),
    stroke('M10 28H38M24 14V42', yellow.base, 9)),
  picture('bonus/jb.png', 92, 64, coin(42, 32, 29)),
  digitSet((digit) => `bonus/${digit}.png`, 52, 70, { fill: yellow.base, hue: orange }),
];
