// The hub page, the instructions screen and the pause screen.
import {
  buttonPair, caption, coin, digitSet, faded, group, ink, mix, outline, palette, panel, picture, pillButton,
  roundButton, roundRect, star, white,
} from '../../art/index.mjs';
import { common } from '../game_art.mjs';

const { cream, green, lilac, orange, red, sky, wood, yellow } = palette;

const gameNames = [
  'Odd One Out', 'Find the Pairs', 'Toy Sorter', 'Peekaboo Coins',
  'Jump Up', 'Little Bird', 'Gone Fishing', 'Brick Bounce',
];

const pair = (normal, pressed, width, height, draw) => buttonPair(common(normal), common(pressed), width, height, draw);

const round = (normal, pressedName, size, sign, hue) =>
  pair(normal, pressedName, size, size, (pressed) => roundButton(size, sign, { hue, pressed }));

const pill = (normal, pressedName, width, height, options) =>
  pair(normal, pressedName, width, height, (pressed) => pillButton(width, height, { ...options, pressed }));

/** A cream sign in a coloured rim. */
const plaque = (x, y, width, height, hue) => [
  roundRect(x, y + 4, width, height, height / 2, ink, { opacity: 0.16 }),
  roundRect(x + 3, y + 3, width - 6, height - 6, height / 2, cream.pale, outline(hue.shade, 6)),
];

const cellFrame = (pressed) => [
  faded(0.16, roundRect(4, 12, 276, 270, 52, ink)),
  roundRect(6, 6, 272, 272, 50, pressed ? yellow.base : white),
  pressed && roundRect(6, 6, 272, 272, 50, 'none', outline(orange.base, 10)),
];

const hub = [
  picture(common('goldbar.png'), 280, 108, plaque(6, 16, 270, 74, yellow), coin(50, 53, 29)),
  // Shown at 0.6 of their size, from a fifth of the gold bar's height.
  digitSet((digit) => common(`score_${digit}.png`), 56, 108, { hue: orange, fill: yellow.light }),
  picture(common('jinbi1.png'), 72, 72, coin(36, 36, 36)),
  round('guanbi1.png', 'guanbi2.png', 100, 'close', red),
  pair('gbar1.png', 'gbar2.png', 284, 284, cellFrame),
  // Only measured: the coin of a finished game starts its flight half this height below the middle of its cell.
  picture(common('gbar3.png'), 284, 40, roundRect(6, 0, 272, 40, 20, white)),
];

const instructionsScreen = [
  picture(common('gamenamebar.png'), 420, 84, plaque(12, 2, 396, 76, lilac)),
  gameNames.map((name, i) =>
    picture(common(`name${i + 1}.png`), 360, 72, caption(name, 180, 33, 46, { hue: lilac, maxWidth: 350 }))),
  pill('start.png', 'start1.png', 216, 100, { label: 'Play', symbol: 'play', hue: green }),
  picture(common('tsbar.png'), 600, 796, group({ y: 8 }, panel(600, 788, { hue: lilac }))),
];

const pauseScreen = [
  round('pause1.png', 'pause2.png', 88, 'pause', sky),
  picture(common('dbar.png'), 280, 76, plaque(2, 2, 276, 68, sky)),
  picture(common('pause.png'), 220, 64, caption('Paused', 110, 30, 46, { hue: sky })),
  // Closing the pause screen is going on with the game, and that is what a child must see.
  round('x1.png', 'x2.png', 80, 'play', green),
  picture(common('pbar.png'), 480, 480, panel(480, 480, { hue: sky }),
    [[62, 66], [418, 66], [62, 406], [418, 406]].map(([x, y]) => star(x, y, 18, mix(yellow.light, wood.light, 0.2)))),
  pill('re1.png', 're2.png', 340, 124, { label: 'Again', symbol: 'replay', hue: orange }),
  pill('quit1.png', 'quit2.png', 340, 124, { label: 'Games', symbol: 'grid', hue: sky }),
];

export default [hub, instructionsScreen, pauseScreen];
