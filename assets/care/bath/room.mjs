// The bathroom, its tub, and the towel round the baby.
import {
  circle, clip, group, heart, icon, ink, line, mirrored, mix, outline, palette, path, picture, polka, rect, roundRect,
  star, stroke, white,
} from '../../art/index.mjs';
import { moon } from '../bedtime/moon.mjs';
import { dayView, tiles, wallShelf } from '../scenery.mjs';
import { foam } from './marks.mjs';
import { bubble, foldedTowel } from './tools.mjs';

const { cream, grey, mint, pink, sky, wood, yellow } = palette;

const porthole = (x, y) => group({ x, y },
  circle(0, 0, 80, white), clip(circle(0, 0, 68, white), dayView), stroke('M0-70V70M-70 0H70', white, 6));

const towelRail = (x, y) => group({ x, y },
  line(-46, 8, 46, 8, wood.base, 8), mirrored(0, circle(-46, 8, 8, wood.shade)), group({ x: -34, scale: 0.6 }, foldedTowel));

const bathroom = picture('ui_bg_5.jpg', 640, 960,
  tiles(0, 440, 55, [sky.pale, mix(sky.pale, sky.light, 0.6)]),
  tiles(330, 385, 55, [sky.base, mint.light]),
  tiles(440, 960, 80, [cream.light, mint.light], cream.pale),
  rect(0, 428, 640, 18, white),
  porthole(320, 190), towelRail(166, 186), wallShelf(474, 250, ['lotion-bottle', 'sponge'], 50),
  [[40, 140, 20], [72, 104, 11], [590, 130, 24], [556, 96, 10], [228, 100, 12], [426, 124, 15]].map((at) => bubble(...at)));

const basin = (inset, fill, more) => roundRect(24 + inset, 16 + inset, 592 - 2 * inset, 1200, 230 - inset, fill, more);

const tub = picture('ui_qx_yp_2.png', 640, 970,
  group({ y: 14 }, basin(-14, ink, { opacity: 0.1 })),
  basin(-4, pink.shade), basin(0, pink.base), basin(10, 'none', outline(pink.light, 7)), basin(28, pink.shade),
  group({ y: 8 }, basin(31, white)));

const ripple = (x, y) => stroke(`M${x - 20} ${y}q10 9 20 0q10 9 20 0`, sky.pale, 4, { opacity: 0.7 });

const sudsAt = [[130, 190, 0.9], [92, 262, 0.7], [512, 196, 0.9], [552, 440, 0.6], [84, 640, 0.7], [110, 790, 1], [530, 790, 1]];

const water = picture('ui_qx_yp_1.png', 640, 970,
  clip(basin(46, white), rect(0, 0, 640, 970, sky.base), group({ y: 16 }, basin(52, mix(sky.light, sky.base, 0.35))),
    polka(640, 970, 96, ripple)),
  sudsAt.map(([x, y, scale], i) => group({ x, y, scale }, foam(i))),
  icon('duck', 522, 300, 92, { recolour: { '#d3d3d3': yellow.base } }));

const wrapShape = 'M58 34Q165 58 272 34Q288 76 284 128Q230 160 165 156Q100 160 46 128Q42 76 58 34Z';

const wrap = picture('xz_xzt_mj.png', 330, 170,
  clip(path(wrapShape, white),
    rect(0, 0, 330, 170, yellow.light),
    group({ x: 10, y: 38 }, polka(330, 130, 42, (x, y) => heart(x, y, 7, white))),
    stroke('M30 112Q165 172 300 112', yellow.shade, 7),
    stroke('M206 50Q216 110 196 164', yellow.base, 5)),
  stroke('M60 38Q165 62 270 38', yellow.base, 15));

const ornament = (name, drawing) => picture(name, 90, 170, line(45, 0, 45, 110, grey.base, 3), drawing);

export default [
  bathroom, tub, water, wrap,
  ornament('star_a.png', star(45, 125, 42, yellow.base)), ornament('moon_a.png', moon(45, 128, 38)),
];
