// The eight toys, each about its own centre, with any handle or string reaching down to the baby's palm.
import { group, heart, palette, roundRect, sparkle, star, stroke, times, white } from '../../art/index.mjs';
import { bow } from '../../baby/head.mjs';
import { teddy } from '../../baby/index.mjs';
import { at, bothSides, dot, join, limb, modelled, oval, shape } from '../../baby/shapes.mjs';
import { cloth, linen, paleCloth, rainbow } from './tailoring.mjs';

const { brown, lilac, mint, orange, pink, red, sky, wood, yellow } = palette;
const PALM_Y = 112;

const handle = (colours) => modelled(limb([0, 0, 6], [0, PALM_Y + 12, 6]), colours, { depth: 0 });
const gleam = (d) => stroke(d, white, 6, { opacity: 0.7 });
const littleFace = join(bothSides(dot(13, -2, 4, brown.deep), oval(23, 8, 6, 4, pink.base)),
  stroke('M-6 8Q0 15 6 8', brown.deep, 3));

/** A toy without a handle sits in the palm. */
const inPalm = (lift, ...parts) => group({ x: 4, y: PALM_Y - lift, rotate: -12 }, parts);

const rattle = at(0, 14,
  modelled(limb([0, 0, 8], [0, 88, 8]), cloth(mint), { depth: 0 }), stroke('M0 88a15 15 0 1 0 .1 0', mint.shade, 10),
  modelled(dot(0, -8, 50), cloth(pink),
    { pattern: [stroke('M-56-8H56', white, 26), [-32, 0, 32].map((x) => star(x, -8, 10, yellow.shade))] }),
  gleam('M-30-34Q-22-45-8-48'), at(0, 50, bow(cloth(yellow))));

const heartBalloon = join(
  stroke(`M0 30Q-14 60 0 80T0 ${PALM_Y}`, palette.grey.shade, 3), shape('M0 26l9 18h-18z', red.shade),
  heart(0, -20, 66, red.shade), heart(0, -24, 62, red.base), gleam('M-48-40Q-46-60-28-62'), at(0, -22, littleFace));

const pinwheel = join(
  handle(cloth(wood)),
  times(4, (i) => group({ y: -4, rotate: i * 90 + 20 },
    shape('M0 0V-68Q44-50 32-18z', [pink, yellow, mint, sky][i].base),
    shape('M0 0L32-18Q36-6 34 0z', [pink, yellow, mint, sky][i].shade))),
  modelled(dot(0, -4, 9), linen, { depth: 3 }));

const starWand = join(
  handle(cloth(lilac)), stroke('M0 44Q30 52 26 76T44 100', pink.base, 6), stroke('M0 44Q-24 54-22 76', sky.base, 6),
  star(0, 0, 64, yellow.shade), star(0, -3, 59, yellow.base), littleFace, sparkle(54, -48, 12, pink.base),
  sparkle(-34, -56, 9, sky.base));

const rubberDuck = inPalm(44,
  modelled(oval(-52, -34, 19, 10), cloth(orange), { depth: 4 }),
  modelled(shape('M-48 8C-44-16 20-6 42-12Q56-18 62-28C78 20 56 48 4 48C-34 48-52 32-48 8z') + dot(-14, -40, 34),
    cloth(yellow)),
  shape('M-4 10Q20 4 40 8Q34 34 12 32Q-6 28-4 10z', yellow.shade), dot(-24, -46, 5.5, brown.deep),
  dot(-26, -48, 1.8, white),
  oval(-10, -30, 8, 5.5, pink.base));

const wheel = (x, y, radius) =>
  modelled(dot(x, y, radius), cloth(yellow), { depth: 4 }) + dot(x, y, radius / 3, red.base);

const train = inPalm(44,
  dot(46, -70, 12, sky.light), dot(26, -82, 8, sky.light),
  modelled(shape('M30-14L25-48H57L52-14z'), cloth(lilac), { depth: 0 }),
  modelled(roundRect(-10, -18, 78, 50, 22, 'inherit'), cloth(sky)), star(28, 2, 13, white),
  modelled(roundRect(-50, -48, 52, 80, 8, 'inherit'), cloth(red)), roundRect(-39, -36, 30, 28, 7, sky.pale),
  modelled(roundRect(-58, -60, 68, 14, 7, 'inherit'), cloth(mint), { depth: 4 }),
  wheel(-24, 30, 22), wheel(18, 37, 15), wheel(51, 37, 15));

const lollipop = join(
  handle(linen),
  modelled(dot(0, -2, 54), linen, {
    pattern: rainbow.map((colour, i) =>
      group({ y: -2, rotate: i * 60 }, shape('M0 0Q-6-44 36-56L60-30Q16-40 0 0z', colour))),
  }),
  group({ y: 62, scale: 0.85 }, bow(paleCloth(sky))));

export const toys = [
  rattle, heartBalloon, inPalm(72, group({ scale: 0.9 }, teddy())), pinwheel, starWand, rubberDuck, train, lollipop,
];
