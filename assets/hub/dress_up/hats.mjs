// The eight hats. Their brims lie above the brows, and their crowns are roomy enough for every hairstyle.
import { flower, group, heart, icon, palette, star, stroke, times, white } from '../../art/index.mjs';
import { alongArc, bothSides, dot, join, limb, modelled, oval, shape } from '../../baby/shapes.mjs';
import { cloth, linen, paleCloth, print } from './tailoring.mjs';
import { nightCloth, starPrint } from './tops.mjs';

const { blue, brown, green, mint, pink, red, sky, wood, yellow } = palette;

const dome = shape(`M-136 192C-152 160-156 110-130 78C-106 52-50 46 0 46C50 46 106 52 130 78
  C156 110 152 160 136 192Q0 150-136 192z`);
const band = (colours, pattern = '') =>
  modelled(shape('M-138 166Q0 122 138 166Q150 186 136 204Q0 160-136 204Q-150 186-138 166z'), colours,
    { depth: 6, pattern });
const ribs = (colour) => times(15, (i) => stroke(`M${(i - 7) * 18} 130V210`, colour, 3));
const pompom = (x, y, colours) =>
  modelled(dot(x, y, 20) + alongArc({ x, y, rx: 17, count: 9 }, (px, py) => dot(px, py, 9)), colours, { depth: 6 });
const beadEyes = (x, y) => bothSides(dot(x, y, 8, brown.deep), dot(x - 2, y - 3, 2.6, white));
const rosyCheeks = (x, y) => bothSides(oval(x, y, 14, 9, pink.base));

const bearHat = join(
  bothSides(modelled(dot(108, 66, 40), cloth(wood)), dot(110, 64, 22, pink.light)),
  modelled(dome, cloth(wood)), oval(0, 118, 32, 23, wood.pale), beadEyes(52, 100), rosyCheeks(84, 120),
  oval(0, 109, 10, 7, brown.deep), stroke('M0 112v8M-11 124q6 6 11-4q5 10 11 4', brown.deep, 3),
  band(paleCloth(wood), ribs(wood.base)));

const crownPoints = [[-92, 62], [-48, 40], [0, 26], [48, 40], [92, 62]];
const crown = join(
  modelled(oval(0, 92, 70, 44), cloth(red)),
  modelled(shape('M-76 146L-92 62L-58 96L-48 40L-22 88L0 26L22 88L48 40L58 96L92 62L76 146Q0 126-76 146z'),
    cloth(yellow)),
  crownPoints.map(([x, y]) => modelled(dot(x, y, 9), paleCloth(yellow), { depth: 3 })),
  heart(0, 106, 17, red.base), bothSides(dot(46, 114, 8, sky.shade), dot(44, 112, 2.5, white)),
  modelled(shape('M-80 132Q0 114 80 132Q90 146 78 158Q0 140-78 158Q-90 146-80 132z'), linen, { depth: 5 }),
  [-56, -20, 20, 56].map((x) => oval(x, 135 + Math.abs(x) / 9, 2.5, 4, brown.shade)));

const straw = { base: yellow.light, shade: '#f5d478', edge: wood.base };
const sunHat = join(
  modelled(shape(`M-204 188C-200 130-110 104 0 104C110 104 200 130 204 188
    C200 226 140 178 0 176C-140 178-200 226-204 188z`), straw),
  stroke('M-184 184C-150 190-110 162 0 162C110 162 150 190 184 184', wood.base, 2.5, { strokeDasharray: '8 8' }),
  modelled(shape('M-142 152C-156 66-120 38 0 38C120 38 156 66 142 152Q0 128-140 152z'), straw,
    { pattern: stroke('M-150 134Q0 106 150 134', pink.base, 34) }),
  oval(50, 138, 20, 9, green.base, -24), flower(126, 128, 22, sky.light), flower(88, 120, 30, white));

const sailorCap = join(
  modelled(shape('M118 168Q170 190 176 250L156 240L148 260Q146 210 112 184z'), cloth(blue), { depth: 0 }),
  pompom(0, 36, cloth(red)),
  modelled(shape('M-132 166C-196 110-176 46 0 46C176 46 196 110 132 166z'), linen, { depth: 12 }),
  band(cloth(blue), stroke('M-150 188Q0 138 150 188', white, 5)),
  icon('anchor', 0, 96, 62, { recolour: { '#00a6ed': blue.shade } }));

const bunnyHat = join(
  bothSides(group({ x: 62, y: 96, rotate: 60 },
    modelled(oval(0, -72, 33, 82), linen), oval(0, -80, 17, 58, pink.light))),
  modelled(dome, linen), beadEyes(46, 104), rosyCheeks(80, 122), heart(0, 114, 10, pink.shade),
  stroke('M-12 127q7 6 12-5q5 11 12 5', brown.deep, 3), band(paleCloth(pink), ribs(pink.base)));

const strawberryHat = join(
  modelled(dome, cloth(red), { pattern: print([70, 200], 40, (x, y) => oval(x, y, 3.5, 6, yellow.light)) }),
  modelled(limb([0, 50, 8], [10, 16, 7]), cloth(green), { depth: 0 }),
  [80, -80, 42, -42, 0].map((rotate) =>
    group({ y: 44, rotate }, modelled(shape('M0 0Q28 34 0 66Q-28 34 0 0z'), cloth(green), { depth: 4 }))),
  modelled(alongArc({ y: 230, rx: 166, ry: 68, from: -54, to: 54, count: 13 }, (x, y) => dot(x, y, 15)), linen,
    { depth: 5 }));

const nightcap = join(
  modelled(shape(`M-136 192C-176 90-130 30 0 30C130 24 196 90 190 200
    C176 172 160 152 142 140L136 192Q0 150-136 192z`), nightCloth, { pattern: starPrint([20, 220]) }),
  stroke('M142 140Q130 110 104 92', nightCloth.shade, 4), band(paleCloth(yellow)), pompom(188, 214, paleCloth(yellow)));

const frogHat = join(
  modelled(dome + bothSides(dot(72, 56, 42)), cloth(green)),
  bothSides(dot(72, 54, 28, white), dot(69, 56, 16, brown.deep), dot(64, 50, 5.5, white)),
  rosyCheeks(100, 116), stroke('M-44 102Q0 136 44 102', green.deep, 5),
  band(paleCloth(mint)), star(0, 162, 13, white));

export const hats = [bearHat, crown, sunHat, sailorCap, bunnyHat, strawberryHat, nightcap, frogHat];
