// What the eight games' pictures share: a cell on the hub page, an instruction picture, and the signs used in those.
import {
  caption, circle, clip, faded, group, icon, ink, outline, palette, path, picture, polar, roundRect, softPolygon,
  stroke, symbol, text, times, white,
} from '../art/index.mjs';

const { cream, green, orange, peach, red, sky, wood, yellow } = palette;

/** The path of a picture in the folder that all games share. */
export const common = (name) => `MiniGames/UICommon/${name}`;

const framed = (width, height, radius, scene) => clip(roundRect(0, 0, width, height, radius, '#000'), scene);

export const cellSize = 244;

/** Game `id`'s picture on the hub page. `scene` fills a square of `cellSize`; its corners are rounded off. */
export const hubCell = (id, ...scene) =>
  picture(common(`game${id}.png`), cellSize, cellSize, framed(cellSize, cellSize, 36, scene));

export const stage = { width: 600, height: 510 };

/**
 * Game `id`'s instruction picture. `scene` fills the `stage` and shows the gesture, `words` are for a grown-up, and
 * `legend` holds two to four `legendCard`s.
 */
export function instructions(id, { scene, words, legend }) {
  const gap = 14;
  const width = (stage.width + gap) / legend.length - gap;
  return picture(common(`remind${id}.png`), stage.width, 800,
    framed(stage.width, stage.height, 30, scene),
    text(words, stage.width / 2, 552, 40, wood.deep, { maxWidth: stage.width }),
    legend.map((card, i) => group({ x: i * (width + gap), y: 596 }, card(width, 196))));
}

/** A card that says whether something is `good`. `drawing` is about 0, 0 and 130 high; `worth` is like '+5s'. */
export const legendCard = (good, drawing, worth = '') => (width, height) => {
  const hue = good ? green : red;
  return [
    roundRect(2, 2, width - 4, height - 4, 26, hue.pale, outline(hue.light, 4)),
    group({ x: width / 2, y: worth ? 80 : height / 2 }, drawing),
    worth && caption(worth, width / 2, height - 32, 42, { hue, maxWidth: width - 12 }),
    verdict(good, width - 26, 26, 23),
  ];
};

/** A green tick or a red cross on a disc. */
export const verdict = (good, cx, cy, r) => [
  circle(cx, cy, r, white), circle(cx, cy, r * 0.86, (good ? green : red).shade),
  symbol(good ? 'tick' : 'close', cx, cy, r * 1.05),
];

/** A hand about 150 long whose fingertip is at x, y. */
export function hand(x, y, { rotate = -25, scale = 1 } = {}) {
  const shape = 'M-13 12A13 13 0 0 1 13 12V48C17 38 35 40 36 54C42 46 57 50 57 63C64 57 76 61 76 74V98Q76 120 62 134H6'
    + 'Q-10 122-40 86C-50 72-32 60-22 72L-13 82Z';
  const cuff = (fill, more) => roundRect(-2, 128, 72, 24, 10, fill, more);
  return group({ x, y, rotate, scale },
    faded(0.16, group({ y: 7 }, path(shape, ink, outline(ink, 13)))),
    path(shape, white, outline(white, 13)), cuff(white, outline(white, 13)),
    path(shape, peach.light, outline(peach.shade, 3.5)),
    stroke('M13 48V68M36 54V72M57 63V77', peach.shade, 3.5), roundRect(-7, 5, 14, 15, 7, peach.pale),
    cuff(sky.base));
}

/** The burst of dashes round a fingertip that taps. */
export const tapMarks = (x, y, r = 34, colour = orange.base) => [[white, 13], [colour, 7]].map(([tone, width]) =>
  [-115, -70, -25, 20, 65].map((angle) =>
    stroke(`M${polar(x, y, r * 0.8, angle)}L${polar(x, y, r * 1.25, angle)}`, tone, width)));

/** A hand that taps at x, y. */
export const tappingHand = (x, y, options = {}) => [tapMarks(x, y, 34 * (options.scale ?? 1)), hand(x, y, options)];

/** A fat arrow from one [x, y] to another, bowed sideways by `bow`. */
export function motionArrow([x1, y1], [x2, y2], { bow = 0, hue = orange, width = 16 } = {}) {
  const length = Math.hypot(x2 - x1, y2 - y1);
  const [viaX, viaY] = [(x1 + x2) / 2 + (bow * (y2 - y1)) / length, (y1 + y2) / 2 - (bow * (x2 - x1)) / length];
  const rotate = (Math.atan2(y2 - viaY, x2 - viaX) * 180) / Math.PI;
  const layer = (colour, grow) => [
    stroke(`M${x1} ${y1}Q${viaX} ${viaY} ${x2} ${y2}`, colour, width + 2 * grow),
    group({ x: x2, y: y2, rotate },
      softPolygon([[-width * 0.6, -width * 1.1], [width, 0], [-width * 0.6, width * 1.1]], 4 + grow, colour)),
  ];
  return [layer(white, 5), layer(hue.base, 0)];
}

/** An alarm clock: the sign for time in every game. */
export const alarmClock = (cx, cy, r, hue = red) => group({ x: cx, y: cy, scale: r / 50 },
  [-1, 1].map((side) => [
    stroke(`M${side * 20} 34L${side * 29} 45`, hue.deep, 8),
    group({ x: side * 26, y: -30, rotate: side * 38 },
      path('M-18 4A18 18 0 0 1 18 4Z', yellow.shade, outline(yellow.shade, 4))),
  ]),
  circle(0, 5, 41, hue.shade), circle(0, 3, 39, hue.base), circle(0, 4, 30, cream.pale),
  times(4, (i) => circle(...polar(0, 4, 24, i * 90), 2.4, hue.light)),
  stroke('M0-14V4L13 12', ink, 5.5));

/** An animal's head that looks over an edge at height `y`; draw the edge in front of it. */
export const onlooker = (x, y, face) => icon(face, x, y - 58, 156);
