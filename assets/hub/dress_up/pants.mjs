// The eight trousers and skirts. Each covers all that the diaper did.
import { flower, group, heart, palette, sparkle, star, stroke, times, white } from '../../art/index.mjs';
import { leg } from '../../baby/body.mjs';
import { bow } from '../../baby/head.mjs';
import { alongArc, at, between, bothSides, dot, join, modelled, outside, oval, shape } from '../../baby/shapes.mjs';
import { cloth, cuff, frill, linen, paleCloth, print, rainbow, stripes, tube } from './tailoring.mjs';
import { nightCloth, starPrint } from './tops.mjs';

const { blue, brown, green, mint, pink, red, sky, wood, yellow } = palette;
const { hip, knee, ankle } = leg;
const SPAN = [510, 740];

const seat = shape('M-108 510Q0 532 108 510Q118 540 118 574L70 640Q0 664-70 640L-118 574Q-118 540-108 510z');
const legJoints = { short: [hip, between(hip, knee, 0.82)], long: [hip, knee, between(knee, ankle, 0.8)] };
const waistband = (colours) => modelled(shape('M-108 505Q0 527 108 505L113 526Q0 550-113 526z'), colours, { depth: 4 });

function trousers({ length, colours, pattern = '', trim, band }, ...details) {
  const trouserLeg = tube(legJoints[length], colours, { trim, pattern });
  const seatOverlap = shape('M-20 500H104L113 566L84 590L34 640L-20 648z');
  return join(
    modelled(seat, colours, { pattern }), bothSides(outside(seatOverlap, trouserLeg)), waistband(band), details);
}

const skirt = shape('M-108 512H108Q152 560 168 630Q0 714-168 630Q-152 560-108 512z');

const stitches = (d) => stroke(d, yellow.light, 2.5, { strokeDasharray: '6 6' });

const jeans = trousers(
  {
    length: 'long', colours: cloth(blue), trim: cuff(paleCloth(blue)), band: { base: blue.shade, shade: blue.deep },
  },
  bothSides(stitches('M62 540Q68 574 110 570')), stitches('M0 544V600Q18 596 18 576V544'), dot(0, 527, 7, yellow.base),
  star(122, 646, 24, yellow.base), heart(-122, 648, 21, red.base));

const tulle = (rx, ry, colours) => modelled(
  shape(`M-106 514H106L${rx} ${520 + ry * 0.45}L0 ${520 + ry}L-${rx} ${520 + ry * 0.45}z`)
    + alongArc({ y: 520, rx, ry, from: 112, to: 248, count: 11 }, (x, y) =>
      dot(x, y, 27) + shape(`M0 520L${x - 26} ${y}h52z`)),
  colours, { depth: 6 });

const tutu = join(
  tulle(170, 134, { base: pink.base, shade: pink.shade }), tulle(146, 98, paleCloth(pink)),
  tulle(118, 58, { base: pink.pale, shade: pink.light, edge: pink.base }),
  bothSides(sparkle(60, 618, 10), sparkle(132, 592, 8), sparkle(104, 652, 8)), waistband(cloth(pink)),
  flower(58, 530, 20, white));

const bloomers = trousers(
  {
    length: 'short', colours: cloth(yellow), pattern: print(SPAN, 38, (x, y) => dot(x, y, 7.5, white)),
    trim: frill(linen), band: linen,
  },
  at(0, 530, bow(cloth(sky))));

const rainbowLeggings = trousers(
  {
    length: 'long', colours: cloth(red), pattern: stripes([544, 740], 25, 26, rainbow), trim: cuff(linen), band: linen,
  });

const watermelonShorts = trousers(
  {
    length: 'short', colours: { base: '#ff8f9e', shade: red.shade }, band: cloth(green),
    pattern: print([556, 700], 40, (x, y) => oval(x, y, 3.5, 6.5, brown.deep)),
    trim: (halfWidth) => at(0, 9, cuff(paleCloth(green))(halfWidth)) + at(0, -3, cuff(cloth(green))(halfWidth)),
  });

const pyjamaTrousers = trousers(
  {
    length: 'long', colours: nightCloth, pattern: starPrint(SPAN), trim: cuff(paleCloth(yellow)),
    band: paleCloth(yellow),
  });

const tartan = [
  times(7, (i) => stroke(`M${(i - 3) * 32} 510L${(i - 3) * 58} 690`, mint.deep, 13, { opacity: 0.35 })),
  group({ opacity: 0.55 }, stripes([566, 690], 38, 12, [white])),
  times(6, (i) => stroke(`M${(i - 2.5) * 32} 510L${(i - 2.5) * 58} 690`, yellow.light, 3)),
];
const tartanSkirt = join(
  modelled(skirt, cloth(mint), { pattern: tartan }), waistband(cloth(red)), at(-62, 530, bow(cloth(red))));

const bearPatch = join(
  bothSides(dot(19, -20, 10, brown.base), dot(19, -20, 5, pink.light)), oval(0, 0, 29, 25, brown.base),
  oval(0, 8, 13, 10, wood.pale),
  bothSides(dot(12, -5, 3.2, brown.deep)), oval(0, 5, 4.5, 3.5, brown.deep));
const bearTrousers = trousers(
  { length: 'long', colours: paleCloth(wood), trim: cuff(cloth(brown)), band: cloth(brown) },
  bothSides(at(120, 650, bearPatch), stroke('M2 532Q18 548 12 570', white, 4.5)));

export const pants = [
  jeans, tutu, bloomers, rainbowLeggings, watermelonShorts, pyjamaTrousers, tartanSkirt, bearTrousers,
];
