// The two sheets of the painting's buttons. A button's faces are bare: the game lays the icons on them.
import {
  button, buttonPair, circle, clip, heart, icon, outline, palette, path, picture, roundButton, roundRect, spriteSheet,
  star, stroke, symbol, white,
} from '../art/index.mjs';
import { penFrames, rainbow } from './pens.mjs';

const { cream, lilac, mint, orange, pink, red, sky, yellow } = palette;

/** Whatever is chosen, in any menu or bar, is sunny yellow in an orange rim. */
const tones = (chosen, resting) => (chosen ? { fill: yellow.light, edge: orange.base } : resting);

/** A rounded tile. Its `ends` say which of its two sides are round: tiles in a row meet with square ones. */
function tile(width, height, { fill, edge }, { ends = [true, true], radius = 22, inset = 2 } = {}) {
  const [left, right] = ends.map((round) => (round ? radius : 6));
  const slab = (by, lip, colour) => {
    const [x0, y0, x1, y1] = [by, by, width - by, height - by - lip];
    const [l, r] = [left, right].map((corner) => Math.max(3, corner - by));
    return path(`M${x0 + l} ${y0}H${x1 - r}Q${x1} ${y0} ${x1} ${y0 + r}V${y1 - r}Q${x1} ${y1} ${x1 - r} ${y1}`
      + `H${x0 + l}Q${x0} ${y1} ${x0} ${y1 - l}V${y0 + l}Q${x0} ${y0} ${x0 + l} ${y0}Z`, colour);
  };
  return [slab(inset, 0, edge), slab(inset + 3, 3, fill)];
}

const choice = (names, width, height, resting, options) =>
  buttonPair(...names, width, height, (chosen) => tile(width, height, tones(chosen, resting), options));

/** The left, middle and right faces of a row of segments. */
const segments = (prefix, width, height) =>
  Object.entries({ z: [true, false], zj: [false, false], y: [false, true] }).map(([place, ends]) =>
    choice([`${prefix}${place}.png`, `${prefix}${place}d.png`], width, height,
      { fill: sky.pale, edge: sky.base }, { ends, radius: 30, inset: 1 }));

const twinkle = (name, size, hue, rotate) => picture(name, size, size,
  [[1, white], [6, hue.base]].map(([inset, fill]) => star(size / 2, size / 2, size / 2 - inset, fill, { rotate })));

const square = (name, size, draw) => picture(name, size, size, draw(size / 2, size / 2, size));

const common = [
  picture('draw_gbbtn.png', 88, 88, roundButton(88, 'close', { hue: red })),
  buttonPair('draw_zfh1.png', 'draw_zfh2.png', 98, 98, (pressed) => button(98, 98, [], { hue: sky, pressed })),
  picture('draw_jtz.png', 56, 64, symbol('left', 28, 30, 50, sky.shade), symbol('left', 28, 27, 50)),
  twinkle('ui_xx1.png', 52, yellow, -14),
  twinkle('ui_xx2.png', 44, pink, 10),
  twinkle('ui_xx3.png', 40, mint, 20),
];

const paintCells = { fill: cream.light, edge: cream.base };

const tools = [
  choice(['draw_zjt1.png', 'draw_zjtd.png'], 100, 100, { fill: cream.pale, edge: pink.base }, { radius: 30 }),
  segments('draw_ui', 104, 84),
  choice(['draw_xzd1.png', 'draw_xzd.png'], 82, 102, paintCells),
  choice(['draw_xkd.png', 'draw_xjd.png'], 126, 92, { fill: sky.pale, edge: sky.light }),
  picture('draw_tan.png', 72, 72, button(72, 72, stroke('M-7-9L-16 0L-7 9M7-9L16 0L7 9', white, 6), { hue: orange })),
];

const backgroundChooser = [
  segments('draw_ui2', 176, 96),
  square('draw_xzic1.png', 72, (x, y) => [
    clip(circle(x, y, 31, white), rainbow.map((colour, i) => roundRect(4 + i * 10.6, 0, 12, 72, 0, colour))),
    circle(x, y, 31, 'none', outline(white, 4))]),
  square('draw_xzic2.png', 72, (...place) => icon('framed-picture', ...place)),
  square('draw_xzic3.png', 72, (...place) => icon('camera', ...place)),
];

const friend = (x, y, hue) => [circle(x, y, 19, hue.base), path(`M${x - 30} ${y + 52}a30 30 0 0 1 60 0Z`, hue.shade)];

const saveMenu = [
  picture('draw_fxbg.png', 152, 152, tile(152, 152, { fill: cream.pale, edge: mint.light }, { radius: 40 })),
  square('draw_fx1.png', 104, (...place) => icon('framed-picture', ...place)),
  picture('draw_fx2.png', 104, 104, roundRect(4, 12, 96, 68, 26, sky.base), path('M26 74V98L54 74Z', sky.base),
    [30, 52, 74].map((x) => circle(x, 46, 7, white))),
  picture('draw_fx3.png', 104, 104, friend(68, 30, lilac), friend(36, 40, pink)),
  picture('draw_fx4.png', 104, 104, roundRect(4, 18, 96, 68, 12, yellow.base),
    stroke('M14 28L52 58L90 28', yellow.deep, 5), heart(52, 58, 12, red.base)),
];

export default [
  spriteSheet('DrawResources/ui/common.plist', common),
  spriteSheet('DrawResources/ui/draw.plist', [tools, penFrames, backgroundChooser, saveMenu]),
];
