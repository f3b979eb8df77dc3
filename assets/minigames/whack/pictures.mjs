// Whack: the garden with its holes, what pops out of them, the figures of a hit, its hub cell and its instructions.
import {
  caption, circle, clip, cloud, cutOut, digitSet, ellipse, flower, gradient, group, ink, mirrored, mix, outline,
  palette, path, picture, polar, rect, roundRect, softPolygon, sparkle, stroke, times, white,
} from '../../art/index.mjs';
import { alarmClock, hubCell, instructions, legendCard, stage, tappingHand } from '../game_art.mjs';

const { brown, green, night, orange, pink, red, sky, wood, yellow } = palette;

const own = (name) => `MiniGames/WhackBoo/${name}`;

// The items, each 128 square about 0, 0.

const smile = [
  mirrored(0, ellipse(-17, -6, 6, 8, ink), circle(-15, -9, 2.4, white),
    ellipse(-30, 10, 8, 5.5, red.base, { opacity: 0.65 })),
  path('M-11 9H11Q10 24 0 24T-11 9Z', ink, outline(ink, 3)), ellipse(0, 20, 6, 4, pink.base),
];

const coinFace = (y, scale) => group({ y, scale },
  circle(0, 2, 58, orange.shade), circle(0, -1, 55, yellow.shade), circle(0, -1, 45, yellow.base),
  stroke('M-45-22A50 50 0 0 1-22-46', white, 5, { opacity: 0.8 }), smile);

const plainCoin = coinFace(4, 1);

const kingCoin = [
  coinFace(13, 0.86),
  softPolygon([[-28, -28], [-36, -54], [-15, -42], [0, -57], [15, -42], [36, -54], [28, -28]], 4, pink.shade),
  roundRect(-33, -33, 66, 11, 5, pink.deep), [-36, 0, 36].map((x) => circle(x, x ? -55 : -57, 6, white)),
  sparkle(-53, -24, 11), sparkle(54, -18, 9),
];

const helmetedCoin = [
  coinFace(12, 0.88),
  path('M-52-12A52 48 0 0 1 52-12Z', sky.shade), roundRect(-9, -63, 18, 48, 8, sky.base),
  roundRect(-62, -19, 124, 15, 7, sky.deep), stroke('M-38-30Q-33-44-20-49', white, 5, { opacity: 0.7 }),
];

const clock = alarmClock(0, 0, 62, sky);

const bomb = [
  stroke('M22-36Q30-56 44-48', wood.light, 6), sparkle(49, -48, 15, orange.base), sparkle(49, -48, 8, yellow.light),
  group({ x: 20, y: -32, rotate: 28 }, roundRect(-14, -10, 28, 22, 6, night.light)),
  circle(-2, 13, 50, night.deep), circle(-4, 10, 46, night.base), stroke('M-38-4A38 38 0 0 1-20-24', night.pale, 6),
  mirrored(-3, circle(-19, 12, 10, white), circle(-17, 14, 5, ink), stroke('M-31-3L-10 5', night.deep, 6)),
  stroke('M-14 38Q-3 29 8 38', white, 5),
];

const burst = [[red.base, 60], [orange.base, 46], [yellow.light, 28]].map(([fill, r]) =>
  softPolygon(times(18, (i) => polar(0, 0, i % 2 ? r * 0.62 : r, i * 20)), 3, fill));

// A hole and its share of lawn, about the point where the game places the hole. Holes stand 200 apart and their lawns
// overlap, so the lawn repeats every 200. The front is the same drawing from the middle of the opening down.

const openingY = -42;
const opening = (fill) => ellipse(0, openingY, 66, 25, fill);

const lawn = [
  gradient([green.light, mix(green.base, green.shade, 0.5), green.base], (fill) =>
    path(`M-150-92${'a25 17 0 0 1 50 0'.repeat(6)}V204H-150Z`, fill)),
  [-100, 100].map((x) => [flower(x, -8, 11, white),
    stroke(`M${x - 7} -56l-4-10M${x} -56v-14M${x + 7} -56l4-10`, green.shade, 3.5)]),
  flower(-46, 150, 12, pink.pale), flower(52, 104, 10, yellow.pale),
];

const hole = [
  lawn,
  ellipse(0, openingY + 10, 79, 38, brown.base), ellipse(0, openingY + 2, 77, 35, brown.light), opening(brown.deep),
  [[-52, -6, 8], [-36, 2, 5], [48, -3, 7]].map(([x, y, r]) => circle(x, y, r, brown.pale)),
];

const holeFront = cutOut(opening('#000'), clip(rect(-120, openingY, 240, 260, '#000'), hole));

/** How far below the middle of the hole pictures the hole is drawn. */
const holeSink = 65;

/** The hole at x, y with an item risen out of it. */
const holeWith = (x, y, item = []) => group({ x, y },
  clip(rect(-120, -120, 240, 330, '#000'), hole), group({ y: -80 }, item), holeFront);

const signs = { jia: '+', jian: '-', s: 's' };

const skyOver = (width) =>
  [rect(0, 0, width, 300, sky.light), cloud(width * 0.17, 42, 44), cloud(width * 0.86, 60, 36)];

const pairOf = (...items) => items.map((item, i) => group({ x: i * 70 - 35, y: i * 14 - 4, scale: 0.68 }, item));

export default [
  Object.entries({ coins1: plainCoin, coinsx2: kingCoin, coins2: helmetedCoin, time: clock, bomb, boom: burst })
    .map(([name, item]) => picture(own(`${name}.png`), 128, 128, group({ x: 64, y: 64 }, item))),
  // The game puts an item a quarter of its hole's height above the hole's bottom, so these tall pictures, drawn low,
  // hold the items well below the in-game bar: the points that float up from the top row stay clear of its score.
  picture(own('dong2.png'), 240, 500, group({ x: 120, y: 250 + holeSink }, hole)),
  picture(own('dong1.png'), 240, 600, group({ x: 120, y: 300 + holeSink }, holeFront)),
  digitSet((digit) => own(`h_${digit}.png`), 34, 44, { hue: orange, fill: yellow.light }),
  digitSet((digit) => own(`${digit}.png`), 36, 52, { hue: sky }),
  Object.entries(signs).map(([name, sign]) =>
    picture(own(`${name}.png`), 36, 52, caption(sign, 18, 25, 47, { hue: sky }))),

  hubCell(4, skyOver(244), group({ scale: 1.2 }, holeWith(102, 172, kingCoin)), tappingHand(176, 140, { scale: 0.62 })),
  instructions(4, {
    scene: [
      skyOver(stage.width),
      [helmetedCoin, [], kingCoin, [], plainCoin, []].map((item, i) =>
        holeWith(100 + (i % 3) * 200, i < 3 ? 210 : 395, item)),
      tappingHand(356, 334, { scale: 1.1 }),
    ],
    words: 'Tap the coins, not the bombs',
    legend: [
      legendCard(true, pairOf(plainCoin, kingCoin)),
      legendCard(true, group({ scale: 0.85 }, clock), '+5s'),
      legendCard(false, group({ scale: 0.85 }, bomb), '-5s'),
    ],
  }),
];
