// The dabs that strokes are made of. They are white, for the canvas tints them; their sizes are the pens' widths.
import { circle, cutOut, glow, picture, polar, randomStream, times, white } from '../art/index.mjs';

const brush = (number, size, drawing) => picture(`DrawResources/brush/pen_brush_${number}.png`, size, size, drawing);

/** Crumbs of chalk, thinning towards the rim, with the paper's grain showing through. */
function chalkDust(radius) {
  const random = randomStream(7);
  const crumbs = (count, reach, fill) => times(count, () =>
    circle(...polar(radius, radius, reach * Math.sqrt(random()), random() * 360), 0.6 + random() * 0.8, fill));
  return cutOut(crumbs(46, radius, '#000'),
    circle(radius, radius, radius * 0.68, white, { opacity: 0.5 }), crumbs(130, radius - 2, white));
}

export default [
  brush(1, 24, circle(12, 12, 10.5, white)),
  brush(2, 36, chalkDust(18)),
  brush(3, 84, [glow(42, 42, 42, white), glow(42, 42, 42, white)]),
  brush(4, 48, circle(24, 24, 22, white)),
];
