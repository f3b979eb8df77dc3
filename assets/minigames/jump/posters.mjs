// The jump game on the hub page and on the instructions screen.
import { ellipse, gradient, group, ink, outline, palette, rect, roundRect, symbol, white } from '../../art/index.mjs';
import { hubCell, instructions, legendCard, motionArrow } from '../game_art.mjs';
import { bunny, endlessSky, meadow, poses, treat } from './cast.mjs';

const { green, grey, lilac, red, sky } = palette;

const phone = (x, y, rotate) => group({ x, y, rotate },
  roundRect(-44, -76, 88, 152, 18, lilac.deep, outline(white, 6)), roundRect(-35, -62, 70, 120, 8, sky.light),
  rect(-35, 42, 70, 16, green.base), bunny(Math.sign(rotate) * 8, 4, 0.52));

const arrowKey = (x, y, direction) => [
  roundRect(x - 34, y - 32, 68, 68, 14, grey.shade), roundRect(x - 34, y - 34, 68, 60, 14, white),
  symbol(direction, x, y - 4, 36, ink),
];

/** The phone leans to one side, and the key that does the same lies beside it. */
const tilt = (side) => [
  phone(300 + side * 215, 350, side * 24), arrowKey(300 + side * 110, 458, side < 0 ? 'left' : 'right'),
  motionArrow([300 + side * 80, 250], [300 + side * 215, 222], { bow: side * 34 }),
];

export default [
  hubCell(5, group({ scale: 0.4, y: -130 }, endlessSky(), meadow()),
    treat('carrot', 40, 52, 1.05), treat('strawberry', 206, 40, 0.95), bunny(122, 118, 1.4)),
  instructions(5, {
    scene: [
      gradient([sky.light, lilac.light], (fill) => rect(0, 0, 600, 510, fill)),
      ellipse(300, 560, 460, 150, green.light),
      [['strawberry', 80, 120], ['red-apple', 170, 62], ['carrot', 300, 46], ['cupcake', 430, 62], ['grapes', 520, 120]]
        .map(([name, x, y]) => treat(name, x, y, 1.25)),
      bunny(300, 215, 1.6), tilt(-1), tilt(1),
    ],
    words: 'Tilt to hop from treat to treat',
    legend: [
      legendCard(true, [bunny(-14, -22, 0.85), treat('carrot', -14, 62, 0.95),
        motionArrow([66, 56], [66, -24], { hue: green })]),
      legendCard(false, [bunny(-20, 0, 1.05, poses[1]), motionArrow([66, -30], [66, 50], { hue: red })]),
    ],
  }),
];
