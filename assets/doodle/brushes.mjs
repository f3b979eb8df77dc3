// The dabs that strokes are made of. They are white, for the canvas tints them; their sizes are the pens' widths.
import { circle, glow, picture, polar, randomStream, times, white } from '../art/index.mjs';

const brush = (number, size, drawing) => picture(`DrawResources/brush/pen_brush_${number}.png`, size, size, drawing);

/** Crumbs of chalk in a thin dust, sparse enough that a slow stroke still shows its grain. */
function chalkDust(radius) {
  const random = randomStream(7);
  const crumbs = (count, reach) => times(count, () =>
    circle(...polar(radius, radius, reach * Math.sqrt(random()), random() * 360), 0.6 + random() * 0.8, white));
  return [circle(radius, radius, radius * 0.7, white, { opacity: 0.14 }), crumbs(72, radius - 3)];
}

export default [
  brush(1, 24, circle(12, 12, 10.5, white)),
  brush(2, 36, chalkDust(18)),
  brush(3, 68, times(3, () => glow(34, 34, 34, white))),
  brush(4, 46, circle(23, 23, 22, white)),
];
