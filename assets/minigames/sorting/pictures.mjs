// Sorting: the toys, their boxes, the chute and shelves they stand on, its hub cell and its instructions.
import {
  circle, group, icon, mirrored, outline, palette, path, picture, polka, rect, roundRect, star, stroke, times, white,
} from '../../art/index.mjs';
import { hand, hubCell, instructions, legendCard, motionArrow, stage } from '../game_art.mjs';

const { cream, lilac, mint, orange, pink, wood, yellow } = palette;

const own = (name) => `MiniGames/Sorting/${name}`;

// Any four may meet, so no two are alike in outline.
const toys = [
  'teddy-bear', 'duck', 'automobile', 'locomotive', 'soccer-ball', 'drum', 'rocket', 'robot',
  'balloon', 'airplane', 'sailboat', 'kite', 't-rex', 'unicorn', 'trumpet', 'puzzle-piece',
];

/** 200 × 190, about 0, 0. The game sticks a toy's picture on the label, 19 below the middle. */
const toyBox = [
  path('M-70-82H70L88-52H-88Z', pink.deep, outline(pink.shade, 10)),
  roundRect(-88, -50, 176, 145, 18, pink.shade), roundRect(-88, -50, 176, 135, 18, pink.base),
  roundRect(-98, -60, 196, 24, 12, pink.light),
  circle(0, 20, 54, cream.pale, outline(white, 6)),
  mirrored(0, star(-70, 66, 9, pink.pale), star(-70, -18, 9, pink.pale)),
];

const boxOf = (toy) => [toyBox, icon(toy, 0, 19, 78)];

/** The glass chute that the toys come down, ending in the frame at 0, 0 where the next one waits. */
const chute = (top) => [
  rect(-76, top, 152, -top, white, { opacity: 0.75 }),
  mirrored(0, rect(-84, top, 12, -top, lilac.base),
    times(4, (i) => roundRect(-90, -150 - i * 136, 22, 26, 8, lilac.shade))),
  roundRect(-80, -72, 160, 158, 30, orange.shade),
  roundRect(-74, -72, 148, 146, 26, yellow.pale, outline(yellow.shade, 12)),
];

const shelf = [
  mirrored(-204, path('M-284-6H-256L-284 22Z', wood.shade, outline(wood.shade, 8))),
  roundRect(-300, -16, 192, 16, 8, wood.shade), roundRect(-300, -22, 192, 15, 7, wood.base),
];

/** Long enough to reach the bottom of the tallest window. */
const counter = [
  rect(-320, 196, 640, 490, mint.light),
  times(8, (i) => rect(-300 + i * 80, 196, 40, 490, mint.pale)),
  times(10, (i) => path(`M${-320 + i * 64} 196h64v30a32 28 0 0 1-64 0Z`, i % 2 ? mint.base : mint.shade)),
  circle(0, 470, 92, cream.pale, outline(yellow.base, 14)), icon('carousel-horse', 0, 470, 124),
  rect(-320, 190, 640, 14, wood.shade), rect(-320, 170, 640, 24, wood.base), rect(-320, 170, 640, 6, wood.light),
];

const stand = [
  roundRect(-22, 80, 44, 84, 6, lilac.shade), roundRect(-62, 152, 124, 20, 10, lilac.base),
  circle(0, 121, 25, lilac.base), star(0, 120, 17, yellow.light),
];

const swipeHints = mirrored(0, stroke('M-92 6L-104 19L-92 32', orange.base, 8));

const wall = (width, height) =>
  [rect(0, 0, width, height, yellow.light), polka(width, height, 70, (x, y) => star(x, y, 10, yellow.pale))];

const dropInto = (toy, box) => [
  group({ x: 48, y: 18, scale: 0.62 }, boxOf(box)), icon(toy, -78, 24, 78),
  motionArrow([-66, -26], [22, -52], { bow: 34, width: 10 }),
];

export default [
  toys.map((toy, i) => picture(own(`d${i + 1}.png`), 136, 136, icon(toy, 68, 68, 124))),
  picture(own('xiangzi.png'), 200, 190, group({ x: 100, y: 95 }, toyBox)),
  picture(own('kuang.png'), 640, 1360,
    group({ x: 320, y: 680 }, counter, stand, mirrored(0, shelf), chute(-600), swipeHints)),

  hubCell(3, wall(244, 244), rect(0, 222, 244, 22, wood.base),
    group({ x: 64, y: 172, scale: 0.56 }, boxOf('duck')), group({ x: 180, y: 172, scale: 0.56 }, boxOf('teddy-bear')),
    icon('teddy-bear', 88, 62, 96), motionArrow([142, 44], [190, 98], { bow: 26, width: 12 })),
  instructions(3, {
    scene: [
      wall(stage.width, stage.height),
      group({ x: 300, y: 300 }, counter, stand, chute(-300),
        ['teddy-bear', 'duck', 'teddy-bear'].map((toy, i) => icon(toy, 0, -i * 136, 124)),
        group({ x: -196, y: 88, scale: 0.88 }, boxOf('duck')),
        group({ x: 196, y: 88, scale: 0.88 }, boxOf('teddy-bear')),
        motionArrow([70, -30], [196, -12], { bow: 70, width: 20 }), hand(12, 34, { rotate: -8 })),
    ],
    words: 'Swipe each toy to its box',
    legend: [legendCard(true, dropInto('duck', 'duck')), legendCard(false, dropInto('duck', 'teddy-bear'))],
  }),
];
