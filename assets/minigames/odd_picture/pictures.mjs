// Find the odd picture: its tiles, its two markers, its hub cell and its instructions.
import {
  circle, clip, group, icon, ink, mirrored, outline, palette, picture, polka, rect, roundRect, stroke, times, white,
} from '../../art/index.mjs';
import { hubCell, instructions, legendCard, onlooker, stage, tappingHand } from '../game_art.mjs';

const { blue, green, lilac, mint, orange, peach, pink, red, sky, wood, yellow } = palette;

const own = (name) => `MiniGames/FindDifferences/${name}`;

// Each set has a picture much like the odd one, a picture plainly unlike it, and the odd one.
const sets = [
  { hue: yellow, icons: ['tomato', 'pear', 'red-apple'] },
  { hue: peach, icons: ['hear-no-evil-monkey', 'frog', 'see-no-evil-monkey'] },
  { hue: lilac, icons: ['grinning-cat', 'panda', 'smiling-cat-with-heart-eyes'] },
  { hue: sky, icons: ['front-facing-baby-chick', 'penguin', 'hatching-chick'] },
  { hue: green, icons: ['police-car', 'tractor', 'taxi'] },
  { hue: blue, icons: ['blossom', 'tulip', 'sunflower'] },
  { hue: pink, icons: ['soft-ice-cream', 'doughnut', 'cupcake'] },
  { hue: orange, icons: ['whale', 'crab', 'spouting-whale'] },
];

/** 140 square, about 0, 0. */
const tile = (name, hue) => [
  roundRect(-70, -64, 140, 134, 28, hue.shade), roundRect(-70, -70, 140, 133, 28, hue.base),
  roundRect(-63, -63, 126, 119, 22, hue.pale), icon(name, 0, -4, 102),
];

/** Lies behind a tile, so it is a frame. */
const marker = (hue) => [[white, 22], [hue.shade, 14]].map(([colour, width]) =>
  roundRect(-75, -75, 150, 150, 32, 'none', outline(colour, width)));

const apples = (columns, rows, odd, found) => times(columns * rows, (i) =>
  group({ x: ((i % columns) - (columns - 1) / 2) * 164, y: (Math.floor(i / columns) - (rows - 1) / 2) * 164 },
    found && i === odd && marker(green), tile(i === odd ? 'red-apple' : 'pear', yellow)));

const dottedCloth = (width, height) =>
  [rect(0, 0, width, height, mint.light), polka(width, height, 56, (x, y) => circle(x, y, 7, mint.pale))];

const magnifier = (x, y) => group({ x, y },
  group({ rotate: -42 }, roundRect(-9, 50, 18, 52, 9, pink.deep)),
  circle(0, 3, 56, 'none', { ...outline(ink, 12), opacity: 0.15 }),
  circle(0, 0, 56, white, outline(pink.shade, 12)), icon('red-apple', 0, -2, 88));

/** A felt board on legs, just large enough for the largest grid. The picture's foot is the window's. */
const easel = [
  onlooker(140, 150, 'rabbit-face'), onlooker(500, 150, 'panda'),
  mirrored(320, stroke('M150 780L120 872', wood.shade, 26)),
  roundRect(-24, 140, 688, 656, 44, wood.base),
  clip(roundRect(-10, 152, 660, 634, 32, '#000'), dottedCloth(640, 800)),
  roundRect(-10, 790, 660, 22, 11, wood.shade), roundRect(-10, 786, 660, 16, 8, wood.light),
];

export default [
  picture(own('easel.png'), 640, 900, easel),
  sets.map(({ hue, icons }, set) => icons.map((name, i) =>
    picture(own(`a${set * 3 + i + 1}.png`), 140, 140, group({ x: 70, y: 70 }, tile(name, hue))))),
  [red, green].map((hue, i) => picture(own(`select${i + 1}.png`), 176, 176, group({ x: 88, y: 88 }, marker(hue)))),

  hubCell(1, dottedCloth(244, 244), group({ x: 122, y: 122, scale: 0.68 }, apples(2, 2, 3, false)),
    magnifier(168, 166)),
  instructions(1, {
    scene: [
      dottedCloth(stage.width, stage.height),
      group({ x: 300, y: 220, scale: 1.1 }, apples(3, 2, 4, true)),
      tappingHand(346, 362, { scale: 1.1 }),
    ],
    words: 'Tap the one that is different',
    legend: [
      legendCard(true, [marker(green), tile('red-apple', yellow)].map((part) => group({ scale: 0.85 }, part))),
      legendCard(false, [-1, 1].map((side) => group({ x: side * 54, scale: 0.7 }, tile('pear', yellow)))),
    ],
  }),
];
