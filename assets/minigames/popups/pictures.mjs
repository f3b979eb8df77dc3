// The pop-ups for props, keys, levels and unlocking a game.
import {
  bunting, buttonPair, caption, circle, clip, coin, digitSet, glow, groundShadow, group, icon, mirrored, outline,
  palette, panel, path, picture, pillButton, rect, roundRect, sparkle, star, sunburst, symbol, text, times, white,
} from '../../art/index.mjs';
import { common } from '../game_art.mjs';

const { brown, green, grey, lilac, mint, orange, pink, sky, wood, yellow } = palette;

const pill = (name, width, options) => buttonPair(common(`${name}1.png`), common(`${name}2.png`), width, 110,
  (pressed) => pillButton(width, 110, { ...options, pressed }));

/** A treasure box in 260 × 260. `open` and `shine` go from 0 to 1. */
function box(open, shine = 0) {
  const bands = (top, height) => mirrored(130, rect(52, top, 20, height, yellow.base));
  const lid = path('M24 150V124Q24 70 80 70H180Q236 70 236 124V150Z', pink.base);
  return [
    groundShadow(130, 244, 118, 12),
    open > 0 && [roundRect(30, 140 - 100 * open, 200, 100 * open + 20, 30, pink.shade, outline(yellow.base, 10)),
      roundRect(30, 128, 200, 30, 10, brown.shade)],
    shine > 0 && [glow(130, 120, 120 * shine, yellow.pale), star(130, 122 - 30 * shine, 38 * shine, yellow.shade),
      mirrored(130, sparkle(130 - 76 * shine, 110 - 50 * shine, 18 * shine, white))],
    roundRect(28, 146, 204, 98, 18, pink.shade), bands(146, 98),
    open === 0 && clip(lid, lid, bands(70, 80)),
    roundRect(20, 142, 220, 18, 9, yellow.shade),
    roundRect(108, 136, 44, 54, 14, yellow.light, outline(yellow.shade, 4)),
    circle(130, 158, 7, wood.deep), roundRect(127, 160, 6, 17, 3, wood.deep),
  ];
}

const pickABox = [
  // As large as the design frame, so that a place on the bar is the same place in the window.
  picture(common('boxBar.png'), 640, 960, group({ x: 40, y: 64 }, panel(560, 820, { hue: lilac }),
    clip(roundRect(18, 18, 524, 776, 26, '#000'), sunburst(280, 416, 560, yellow.pale, 14),
      rect(0, 656, 560, 160, lilac.pale)),
    [[90, 330, 20], [470, 310, 24], [440, 480, 14], [120, 490, 13]].map(([x, y, r]) =>
      sparkle(x, y, r, yellow.shade)))),
  picture(common('choose.png'), 480, 100, caption('Pick a box!', 240, 48, 72, { hue: lilac })),
  [[0], [0.45], [1], [1, 0.6], [1, 1]].map(([open, shine], i) =>
    picture(common(`xz${i + 1}.png`), 260, 260, box(open, shine))),
  picture(common('congrat.png'), 460, 100, caption('You found it!', 230, 48, 60, { hue: orange, fill: yellow.light })),
  picture(common('sorry.png'), 460, 100, caption('Empty! Try again', 230, 48, 54, { hue: sky, maxWidth: 450 })),
  pill('done', 280, { label: 'Done', symbol: 'tick', hue: green }),
];

const prop = [
  picture(common('mb1.png'), 520, 560, panel(520, 560, { hue: mint }),
    caption('Win the key!', 250, 110, 60, { hue: mint }),
    group({ x: 80, y: 140, scale: 0.9 }, box(0)), icon('key', 384, 280, 130)),
  pill('win', 280, { label: 'Play', symbol: 'play', hue: green }),
];

const levelNeeded = [
  picture(common('tanchukuang1.png'), 520, 560, panel(520, 560, { hue: sky }),
    roundRect(70, 246, 380, 112, 40, sky.pale), icon('house-with-garden', 132, 300, 84),
    text('Level', 252, 302, 50, wood.deep)),
  picture(common('lzi.png'), 440, 190, circle(220, 54, 50, orange.base), symbol('lock', 220, 52, 60),
    caption('This game opens at', 220, 146, 48, { hue: sky, maxWidth: 430 })),
  digitSet((digit) => common(`shuzi2-${digit}.png`), 52, 78, { hue: pink }),
  pill('mok', 240, { label: 'OK', symbol: 'tick', hue: green }),
];

const unlock = { label: 'Unlock', symbol: 'lock' };

const unlockForCoins = [
  picture(common('mb.png'), 520, 800, panel(520, 800, { hue: orange }),
    clip(roundRect(18, 18, 484, 756, 26, '#000'), bunting(10, 510, 22, { sag: 14, count: 9, size: 36 })),
    times(2, (i) => star(70 + i * 380, 730, 20, yellow.base))),
  picture(common('ZI2.png'), 300, 56, text('Your coins', 150, 22, 40, wood.deep)),
  picture(common('tiao1.png'), 340, 104, roundRect(4, 12, 332, 76, 38, white, outline(yellow.base, 6)),
    coin(44, 50, 42)),
  picture(common('ZI1.png'), 440, 124, text('Price', 104, 26, 44, wood.deep), coin(200, 26, 25),
    text('Play to win more coins', 220, 96, 36, wood.deep, { maxWidth: 430 })),
  pill('play', 340, { label: 'Play', symbol: 'play', hue: green }),
  pill('unlock', 340, { ...unlock, hue: orange }),
  picture(common('unlock3.png'), 340, 110, pillButton(340, 110, { ...unlock, hue: grey })),
];

export default [pickABox, prop, levelNeeded, unlockForCoins];
