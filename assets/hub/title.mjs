// The title screen: the four children in a basket under a rainbow.
import {
  buttonPair, caption, circle, clip, cloud, ellipse, flower, glow, gradient, groundShadow, group, heart, icon, line,
  outline, palette, path, picture, rect, roundButton, roundRect, sparkle, star, stroke, textWidth, times, white,
} from '../art/index.mjs';
import { standingBaby, teddy } from '../baby/index.mjs';

const { blue, green, lilac, mint, orange, pink, red, sky, wood, yellow } = palette;

export const rainbow = (cx, cy, r, band) =>
  [red, orange, yellow, green, sky, lilac].map((hue, i) =>
    circle(cx, cy, r - i * band, 'none', outline(hue.light, band + 1)));

const meadow = [
  gradient([sky.base, sky.light, sky.pale, pink.pale], (fill) => rect(0, 0, 640, 800, fill)),
  glow(320, 560, 330, white, 0.7),
  rainbow(320, 640, 340, 22),
  cloud(90, 150, 80, white, { opacity: 0.8 }), cloud(540, 110, 66, white, { opacity: 0.8 }),
  cloud(330, 40, 48, white, { opacity: 0.6 }),
  [[140, 290, 11], [500, 270, 14], [60, 360, 9], [586, 350, 10], [210, 60, 8], [440, 40, 7]].map(([x, y, r]) =>
    sparkle(x, y, r)),
  cloud(10, 620, 120), cloud(630, 620, 120),
  ellipse(110, 790, 330, 130, green.light), ellipse(560, 800, 320, 130, mint.light),
  ellipse(320, 930, 520, 170, green.base),
];

function basket() {
  const bowl = 'M44 330H596C596 470 540 556 430 556H210C100 556 44 470 44 330Z';
  const weave = times(5, (row) =>
    times(10, (i) => roundRect(i * 66 - (row % 2) * 33 + 10, 384 + row * 35, 60, 28, 14, wood.light)));
  return [
    groundShadow(320, 560, 250, 24),
    path(bowl, wood.base),
    clip(path(bowl, white), group({ opacity: 0.7 }, weave)),
    times(13, (i) => circle(56 + i * 44, 362, 25, white)),
    roundRect(24, 312, 592, 52, 26, pink.base),
    line(50, 338, 590, 338, pink.pale, 3, { strokeDasharray: '10 10' }),
  ];
}

const children = [
  { look: 4, face: 'laughing', x: 256, y: 446, rotate: -3, scale: 0.56 },
  { look: 2, face: 'smiling', x: 386, y: 446, rotate: 4, scale: [-0.56, 0.56] },
  { look: 3, face: 'smiling', x: 156, y: 504, rotate: -7, scale: 0.52 },
  { look: 1, face: 'laughing', x: 486, y: 504, rotate: 7, scale: [-0.52, 0.52] },
].map(({ look, face, ...place }) => group(place, standingBaby(look, face)));

const foreground = [
  clip(rect(0, 0, 640, 340, white), children),
  basket(),
  group({ x: 228, y: 560, rotate: -8, scale: 0.62 }, teddy()),
  icon('baby-bottle', 416, 572, 92),
  [[196, 660, white], [290, 676, pink.light], [346, 636, white], [430, 668, lilac.light], [36, 500, pink.light],
    [608, 496, white]]
    .map(([x, y, petals]) => flower(x, y, 15, petals)),
];

/** A word in letters of many colours, along a shallow arch. */
function archedWord(word, cx, cy, size, hues) {
  const advances = [...word].map((letter) => textWidth(letter, size) + size * 0.09);
  const total = advances.reduce((sum, advance) => sum + advance);
  const layer = (style) => [...word].map((letter, i) => {
    const x = advances.slice(0, i).reduce((sum, advance) => sum + advance, advances[i] / 2 - total / 2);
    return group({ x: cx + x, y: cy + (x * x) / 2600, rotate: x / 24 },
      caption(letter, 0, 0, size, style(hues[i % hues.length])));
  });
  return [layer(() => ({ edge: white, halo: white })), layer((hue) => ({ fill: hue.base, edge: hue.deep }))];
}

const logo = [
  archedWord('Little', 310, 72, 104, [pink]),
  archedWord('Nursery', 310, 178, 134, [red, orange, yellow, green, sky, lilac, pink]),
  heart(128, 92, 27, white, { rotate: -18 }), heart(128, 92, 20, red.base, { rotate: -18 }),
  star(492, 90, 32, white, { rotate: 14 }), star(492, 90, 23, yellow.base, { rotate: 14 }),
];

const musicButtons = (normalName, pressedName, hue, mark) => buttonPair(normalName, pressedName, 92, 92, (pressed) =>
  [roundButton(92, 'music', { hue, pressed }), mark]);

const crossedOut = [stroke('M22 20L70 68', white, 13), stroke('M22 20L70 68', red.shade, 7)];

export default [
  picture('ui_bg_kj.jpg', 640, 960, meadow),
  picture('ui_bgrw.png', 640, 690, foreground),
  picture('ui_yw.png', 620, 310, group({ y: 14 }, logo)),
  buttonPair('ui_start_1.png', 'ui_start_2.png', 170, 250, (pressed) =>
    group({ y: 72 }, roundButton(170, 'play', { hue: green, pressed }))),
  musicButtons('ui_music_1.png', 'ui_music_2.png', blue, []),
  musicButtons('ui_music_3.png', 'ui_music_4.png', palette.grey, crossedOut),
];
