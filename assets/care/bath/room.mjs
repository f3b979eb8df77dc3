// The bathroom, its tub, and the towel round the baby.
import {
  circle, clip, ellipse, group, heart, ink, line, mirrored, mix, outline, palette, path, picture, polka, rect,
  roundRect, star, stroke, white,
} from '../../art/index.mjs';
import { moon } from '../bedtime/moon.mjs';
import { dayView, tiles, wallShelf } from '../scenery.mjs';
import { bubble, foldedTowel } from './tools.mjs';

const { cream, grey, mint, orange, pink, sky, wood, yellow } = palette;

const porthole = (x, y) => group({ x, y },
  circle(0, 0, 80, white), clip(circle(0, 0, 68, white), dayView), stroke('M0-70V70M-70 0H70', white, 6));

const towelRail = (x, y) => group({ x, y },
  line(-46, 8, 46, 8, wood.base, 8), mirrored(0, circle(-46, 8, 8, wood.shade)),
  group({ x: -34, scale: 0.6 }, foldedTowel));

const bathroom = picture('ui_bg_5.jpg', 640, 960,
  tiles(0, 440, 55, [sky.pale, mix(sky.pale, sky.light, 0.6)]),
  tiles(330, 385, 55, [sky.base, mint.light]),
  tiles(440, 960, 80, [cream.light, mint.light], cream.pale),
  rect(0, 428, 640, 18, white),
  porthole(286, 224), towelRail(424, 172), wallShelf(500, 276, ['lotion-bottle'], 48),
  [[40, 140, 20], [72, 104, 11], [590, 130, 24], [556, 96, 10], [304, 104, 14], [352, 126, 10]]
    .map((at) => bubble(...at)));

const basin = (inset, fill, more) => roundRect(24 + inset, 16 + inset, 592 - 2 * inset, 1200, 230 - inset, fill, more);

const tub = picture('ui_qx_yp_2.png', 640, 970,
  group({ y: 14 }, basin(-14, ink, { opacity: 0.1 })),
  basin(-4, pink.shade), basin(0, pink.base), basin(10, 'none', outline(pink.light, 7)), basin(28, pink.shade),
  group({ y: 8 }, basin(31, white)));

const ripple = (x, y) => stroke(`M${x - 20} ${y}q10 9 20 0q10 9 20 0`, sky.pale, 4, { opacity: 0.7 });

const rubberDuck = (x, y) => group({ x, y },
  ellipse(2, 30, 50, 13, 'none', outline(sky.pale, 4)),
  path('M-36 4Q-10-10 16-2Q32 0 42-14Q54 34 4 36Q-42 36-36 4Z', yellow.base),
  path('M-2 10Q14 6 28 8Q24 26 8 25Q-4 22-2 10Z', yellow.shade),
  path('M-34-26Q-54-26-52-18Q-46-8-30-12Z', orange.shade),
  circle(-14, -22, 24, yellow.base), circle(-22, -27, 3.5, ink), ellipse(-12, -14, 6, 4, orange.base));

const bubblesAt = [[128, 196, 20], [104, 240, 12], [150, 150, 9], [500, 176, 16], [528, 214, 10], [536, 520, 18],
  [512, 556, 10], [104, 600, 17], [126, 560, 9], [100, 740, 12], [318, 740, 16], [344, 706, 9]];

const water = picture('ui_qx_yp_1.png', 640, 970,
  clip(basin(46, white), rect(0, 0, 640, 970, sky.base), group({ y: 16 }, basin(52, mix(sky.light, sky.base, 0.35))),
    polka(640, 970, 96, ripple)),
  bubblesAt.map((at) => bubble(...at)),
  rubberDuck(520, 296));

const wrapShape = 'M56 5Q165 31 274 5Q286 42 280 78Q240 150 165 156Q84 152 44 112Q40 52 56 5Z';

const wrap = picture('xz_xzt_mj.png', 330, 170,
  clip(path(wrapShape, white),
    rect(0, 0, 330, 170, yellow.light),
    group({ x: 10, y: 38 }, polka(330, 130, 42, (x, y) => heart(x, y, 7, white))),
    stroke('M36 92Q150 184 276 62', yellow.shade, 6)),
  path(wrapShape, 'none', outline(yellow.shade, 3)),
  stroke('M60 12Q165 37 270 12', yellow.base, 15),
  [-20, 45].map((rotate) =>
    group({ x: 264, y: 28, rotate }, ellipse(18, 0, 18, 10, yellow.light, outline(yellow.shade, 3)))),
  circle(264, 28, 11, yellow.base, outline(yellow.shade, 3)));

const ornament = (name, drawing) => picture(name, 90, 170, line(45, 0, 45, 95, grey.base, 3), drawing);

export default [
  bathroom, tub, water, wrap,
  ornament('star_a.png', star(45, 125, 42, yellow.base)), ornament('moon_a.png', moon(45, 128, 38)),
];
