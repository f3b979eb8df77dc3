// Card memory: the cards' faces and back, its hub cell and its instructions.
import {
  circle, clip, group, icon, outline, palette, panel, picture, polka, rect, roundRect, sparkle, star, sunburst, times,
  white,
} from '../../art/index.mjs';
import { hubCell, instructions, legendCard, onlooker, stage, tappingHand } from '../game_art.mjs';

const { blue, cream, green, lilac, mint, orange, peach, pink, red, sky, yellow } = palette;

const own = (name) => `MiniGames/CardMemory/${name}`;

// A deal never holds both faces of a set, so a set's colour helps to remember where its pair lies.
const sets = [
  { hue: pink, faces: ['rabbit-face', 'koala'] },
  { hue: sky, faces: ['lion', 'tiger-face'] },
  { hue: yellow, faces: ['strawberry', 'watermelon'] },
  { hue: green, faces: ['lady-beetle', 'honeybee'] },
  { hue: orange, faces: ['dolphin', 'spouting-whale'] },
  { hue: lilac, faces: ['banana', 'carrot'] },
  { hue: mint, faces: ['pig-face', 'fox'] },
  { hue: red, faces: ['turtle', 'frog'] },
  { hue: blue, faces: ['rainbow', 'sun-with-face'] },
];

/** 116 × 156, about 0, 0. */
const card = (edge, fill, ...content) => [
  roundRect(-58, -72, 116, 150, 18, edge), roundRect(-57, -77, 114, 149, 18, white, outline(edge, 2)),
  clip(roundRect(-51, -71, 102, 137, 12, '#000'), rect(-58, -78, 116, 156, fill), content),
];

const face = (name, hue) => card(hue.shade, hue.light, circle(0, -2, 47, hue.pale), icon(name, 0, -2, 86));

const back = card(lilac.deep, lilac.shade,
  group({ x: -52, y: -80 }, polka(110, 160, 26, (x, y) => circle(x, y, 3.5, lilac.base))),
  circle(0, -2, 35, lilac.deep, outline(yellow.light, 4)), star(0, -4, 26, yellow.base));

const [lion, berry] = [face('lion', sky), face('strawberry', yellow)];

const table = (width, height) =>
  [rect(0, 0, width, height, peach.light), sunburst(width / 2, height / 2, width, cream.base, 14)];

const sideBySide = (...cards) =>
  cards.map((drawing, i) => group({ x: i * 108 - 54, y: 6, rotate: i * 10 - 5, scale: 0.88 }, drawing));

/** The mat that the cards are laid out on. The picture's foot is the window's. */
const playMat = [
  onlooker(170, 164, 'lion'), onlooker(470, 164, 'koala'),
  group({ x: 24, y: 156 }, panel(592, 728, { hue: peach }),
    clip(roundRect(18, 18, 556, 684, 26, '#000'), table(592, 720))),
];

export default [
  picture(own('mat.png'), 640, 900, playMat),
  [...sets.flatMap(({ hue, faces }) => faces.map((name) => face(name, hue))), back].map((drawing, i) =>
    picture(own(`p${i + 1}.png`), 116, 156, group({ x: 58, y: 78 }, drawing))),

  hubCell(2, table(244, 244),
    group({ x: 122, y: 84, scale: 0.86 }, back),
    group({ x: 68, y: 152, rotate: -13, scale: 0.86 }, lion), group({ x: 176, y: 152, rotate: 13, scale: 0.86 }, lion),
    sparkle(36, 48, 18), sparkle(208, 44, 14)),
  instructions(2, {
    scene: [
      table(stage.width, stage.height),
      times(8, (i) => group({ x: 90 + (i % 4) * 140, y: i < 4 ? 120 : 306, scale: 1.08 },
        i === 0 || i === 6 ? lion : back)),
      tappingHand(400, 350, { scale: 1.05 }),
    ],
    words: 'Turn over two that match',
    legend: [legendCard(true, sideBySide(lion, lion)), legendCard(false, sideBySide(lion, berry))],
  }),
];
