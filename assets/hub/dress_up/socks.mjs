// The eight socks and shoes, each drawn for the foot on the right of the picture.
import { group, heart, palette, rect, star, stroke, times, white } from '../../art/index.mjs';
import { atFoot, leg } from '../../baby/body.mjs';
import { bow } from '../../baby/head.mjs';
import { at, between, bothSides, dot, join, limb, modelled, outside, oval, shape } from '../../baby/shapes.mjs';
import { cloth, cuff, frill, linen, paleCloth, print, rainbow } from './tailoring.mjs';
import { nightCloth } from './tops.mjs';

const { brown, green, lilac, orange, pink, red, sky, wood, yellow } = palette;

const footwear = atFoot(limb([8, 18, 29], [49, 11, 38]));

/** `height` is how far it reaches from the ankle towards the knee, 0 to 1; `pattern` is drawn in the foot's space. */
function sock({ height, colours, pattern = '', trim }, ...details) {
  const [x, y, radius] = between(leg.ankle, leg.knee, height);
  const atTop = (...parts) => group({ x, y, rotate: 10 }, parts);
  const silhouette = limb([x, y, radius + 5], [leg.ankle[0], leg.ankle[1] + 4, leg.ankle[2] + 4]) + footwear;
  return join(
    outside(atTop(rect(-70, -70, 140, 70, 'inherit')),
      modelled(silhouette, colours, { pattern: atFoot(pattern), depth: 7 })),
    atTop(trim(radius + 2)),
    atFoot(details));
}

const toeAndHeel = (colour) => [dot(96, 8, 36, colour), dot(-20, 44, 30, colour)];
const soleOf = (colour) => stroke('M-30 44L90 50', colour, 22);
/** Draws upright on the toe of a slipper. */
const onToe = (...parts) => group({ x: 46, y: 8, rotate: -30 }, parts);
const beadEyes = bothSides(dot(14, -6, 4.2, brown.deep), oval(24, 6, 6, 4, pink.base));

const rainbowSock = sock({
  height: 0.5, colours: linen, trim: cuff(linen),
  pattern: times(9, (i) => group({ x: 62, y: -50, rotate: 96 - i * 14 }, shape('M0 0L-17 140H17z', rainbow[i % 6]))),
});

const duckSlipper = sock({ height: 0.1, colours: cloth(yellow), trim: cuff(paleCloth(yellow)) },
  onToe(beadEyes, modelled(oval(0, 11, 16, 9), cloth(orange), { depth: 4 }),
    stroke('M0-26q-6-8-2-14M2-26q4-8 10-9', yellow.shade, 3.5)));

const sneaker = sock(
  { height: 0.2, colours: cloth(red), pattern: [dot(100, 8, 38, white), soleOf(white)], trim: cuff(linen) },
  stroke('M26-20l4 17M38-24l3 17M50-24l1 16', white, 4), dot(2, 10, 14, white), star(2, 10, 11, sky.shade));

const bunnySlipper = sock({ height: 0.1, colours: linen, trim: cuff(paleCloth(pink)) },
  onToe(
    bothSides(modelled(oval(15, -42, 10, 24, 'inherit', 12), linen, { depth: 0 }),
      oval(15, -42, 4.5, 16, pink.light, 12)),
    oval(0, -12, 28, 15, white), beadEyes, heart(0, 6, 6.5, pink.shade)));

const partyShoe = sock({
  height: 0.3, colours: linen, trim: frill(paleCloth(lilac)),
  pattern: [shape('M-40 8Q20 30 42-40H100V70H-40z', lilac.base), stroke('M8 20L14-34', lilac.base, 10),
    soleOf(lilac.shade)],
}, onToe(at(8, -8, group({ scale: 0.72 }, bow(cloth(pink))))));

const rainBoot = sock({
  height: 0.62, colours: cloth(sky), trim: cuff(cloth(yellow)),
  pattern: [print([-80, 40], 27, (x, y) => dot(x, y, 5, white)), soleOf(yellow.base)],
});

const strawberrySock = sock({
  height: 0.3, colours: cloth(red), trim: frill(cloth(green)),
  pattern: print([-60, 60], 24, (x, y) => oval(x, y, 4, 2.5, yellow.light)),
});

const starrySock = sock({
  height: 0.5, colours: nightCloth, trim: cuff(paleCloth(yellow)),
  pattern: [toeAndHeel(wood.pale), star(34, 10, 16, yellow.base), star(-6, -10, 11, yellow.base), dot(8, 20, 3, white)],
});

export const socks = [rainbowSock, duckSlipper, sneaker, bunnySlipper, partyShoe, rainBoot, strawberrySock, starrySock];
