// The eight tops and dresses.
import { group, heart, palette, sparkle, star, stroke, white } from '../../art/index.mjs';
import { armPoses, armRoot } from '../../baby/body.mjs';
import { bow, headSilhouette } from '../../baby/head.mjs';
import { alongArc, at, between, bothSides, dot, join, modelled, outside, oval, shape } from '../../baby/shapes.mjs';
import { cloth, cuff, frill, linen, paleCloth, print, rainbow, stripes, tube } from './tailoring.mjs';

const { blue, brown, green, lilac, mint, night, orange, pink, red, sky, yellow } = palette;
const { shoulder, elbow, wrist } = armPoses.rest;
const SPAN = [350, 660];

const yoke = 'M-98 456C-88 424-82 382-58 364L-36 344H36L58 364C82 382 88 424 98 456';
const shirt = shape(`${yoke}C106 484 118 510 118 538Q0 574-118 538C-118 510-106 484-98 456z`);
const dress = shape(`${yoke}C116 500 160 556 170 600Q0 690-170 600C-160 556-116 500-98 456z`);
const sleeveJoints = {
  short: [shoulder, between(shoulder, elbow, 0.74)],
  long: [shoulder, elbow, between(elbow, wrist, 0.92)],
};

/** `pattern` runs over the sleeves too, unless they have a cloth of their own; `front` is drawn on the body alone. */
function top({ cut = shirt, colours, pattern = '', front = '', sleeves, sleeveColours, trim, under = '' }, ...details) {
  const sleeve = tube(sleeveJoints[sleeves], sleeveColours ?? colours, { trim, pattern: sleeveColours ? '' : pattern });
  return outside(headSilhouette,
    under, modelled(cut, colours, { pattern: [pattern, front] }), bothSides(outside(armRoot, sleeve)), details);
}

const hem = (colour) => stroke('M-122 532Q0 568 122 532', colour, 18);
const neckband = (colour) => stroke('M-50 352Q0 392 50 352', colour, 16);
const roundCollar = (colours) => bothSides(modelled(oval(28, 368, 31, 21, 'inherit', -18), colours, { depth: 4 }));
const buttons = (colour, heights) => heights.map((y) => dot(0, y, 7, colour));
const petticoat = (colours) =>
  modelled(alongArc({ y: 570, rx: 178, ry: 74, from: 114, to: 246, count: 13 }, (x, y) => dot(x, y, 17)), colours,
    { depth: 5 });

const sailorShirt = top(
  {
    colours: linen, front: stripes([486, 560], 24, 11, [blue.base]), sleeves: 'short', trim: cuff(cloth(blue)),
  },
  bothSides(
    modelled(shape('M0 424L0 372L46 346L82 384Q50 412 0 424z'), cloth(blue), { depth: 4 }),
    stroke('M8 412Q46 402 70 382', white, 4),
    modelled(shape('M0 424Q30 436 28 468Q6 458 0 424z'), cloth(red), { depth: 3 })),
  modelled(dot(0, 424, 10), cloth(red), { depth: 3 }));

const strawberryDress = top(
  {
    cut: dress, colours: cloth(red), front: print([420, 650], 42, (x, y) => oval(x, y, 3.5, 6, yellow.light)),
    sleeves: 'short', trim: frill(linen), under: petticoat(linen),
  },
  [64, -64, 32, -32, 0].map((rotate) =>
    group({ y: 346, rotate }, modelled(shape('M0 0Q30 40 0 70Q-30 40 0 0z'), cloth(green), { depth: 4 }))));

const beeJumper = top(
  {
    colours: cloth(yellow), pattern: stripes([424, 560], 50, 24, [brown.shade]), sleeves: 'long',
    trim: cuff({ base: brown.shade, shade: brown.deep }),
    under: bothSides([[138, 516, 46, 26, 24], [132, 556, 34, 20, 48]].map(([x, y, rx, ry, turn]) =>
      modelled(oval(x, y, rx, ry, 'inherit', turn), { base: sky.pale, shade: sky.light, edge: sky.base }))),
  },
  roundCollar(linen));

const dinosaur = join(
  [[2, -10], [20, -10], [36, 0]].map(([x, y]) => dot(x, y, 10, orange.base)),
  modelled(shape(`M-52-40C-52-62-14-64-14-38V-8C10-16 36-6 42 10Q54 14 62 2C66 24 52 34 38 36V52H20V40H-2V52H-20V34
    C-34 24-36 0-34-24Q-52-24-52-40z`), cloth(green), { depth: 5 }),
  dot(-33, -45, 3.5, brown.deep), oval(-24, -35, 5, 3.5, pink.base), dot(6, 12, 6, green.light),
  dot(23, 17, 4, green.light));

const dinosaurShirt = top(
  {
    colours: { base: palette.cream.light, shade: palette.cream.base, edge: palette.cream.shade },
    front: hem(green.base),
    sleeves: 'long', sleeveColours: cloth(green), trim: cuff(cloth(orange)),
  },
  neckband(orange.base), at(0, 470, dinosaur));

const princessDress = top(
  {
    cut: dress, colours: cloth(lilac), sleeves: 'short', sleeveColours: paleCloth(lilac), trim: frill(paleCloth(pink)),
    under: petticoat(paleCloth(pink)),
    front: [
      shape('M0 470Q-30 570-96 650H96Q30 570 0 470z', lilac.pale),
      bothSides(sparkle(78, 540, 12), sparkle(122, 584, 9), sparkle(30, 604, 9, lilac.base)),
      stroke('M-110 470Q0 492 110 470', pink.base, 20),
    ],
  },
  alongArc({ y: 350, rx: 48, ry: 44, from: 110, to: 250, count: 9 }, (x, y) => dot(x, y, 6.5, white)),
  heart(0, 408, 13, pink.shade), group({ y: 482, scale: 1.3 }, bow(cloth(pink))));

/** The print that the pyjama top, trousers and nightcap share. */
export const starPrint = (span) =>
  print(span, 46, (x, y, i) => (i % 2 ? star(x, y, 12, yellow.base) : dot(x, y, 3.5, white)));
export const nightCloth = { base: night.light, shade: night.base };

const pyjamaTop = top(
  {
    colours: nightCloth, pattern: starPrint(SPAN), front: stroke('M0 370V570', night.pale, 22), sleeves: 'long',
    trim: cuff(paleCloth(yellow)),
  },
  roundCollar(paleCloth(yellow)), buttons(white, [416, 466, 516]));

const rainbowJumper = top(
  { colours: paleCloth(sky), front: hem(white), sleeves: 'long', trim: cuff(linen) },
  neckband(white),
  rainbow.slice(0, 5).map((colour, i) =>
    stroke(`M${9 * i - 62} 490a${62 - 9 * i} ${66 - 9 * i} 0 0 1 ${124 - 18 * i} 0`, colour, 10)),
  bothSides(dot(28, 498, 13, white), dot(46, 493, 18, white), dot(66, 499, 13, white)));

const waistcoat = top(
  { colours: linen, sleeves: 'long', trim: cuff(cloth(mint)) },
  bothSides(
    modelled(shape('M0 462L42 352L60 366C70 400 70 440 98 466C108 490 119 512 119 540L40 570L0 544z'), cloth(mint)),
    stroke('M52 508l36-6', mint.deep, 5)),
  buttons(yellow.base, [474, 502, 530]), roundCollar(linen), at(0, 390, bow(cloth(red))));

export const tops = [
  sailorShirt, strawberryDress, beeJumper, dinosaurShirt, princessDress, pyjamaTop, rainbowJumper, waistcoat,
];
