// The top bar and the menus' boards. The menus place their parts from a board's edges and middle, so each board's
// height is what makes those parts meet.
import {
  circle, clip, ellipse, faded, group, ink, outline, palette, path, picture, polka, rect, roundRect, star, stroke,
  times, white,
} from '../art/index.mjs';
import { rainbow } from './pens.mjs';

const { cream, mint, pink, sky, wood } = palette;

const ui = (name, ...rest) => picture(`DrawResources/ui/${name}`, ...rest);

/**
 * Centred on a bar 114 pixels high, so that its scallops hang over the painting. Its print is faint and in the
 * cloth's own colour, so that nothing beside the buttons passes for one.
 */
function topBar() {
  const cloth = (drop, fill) =>
    [rect(0, 0, 640, 124 + drop, fill), times(20, (i) => ellipse(16 + i * 32, 123 + drop, 17, 13, fill))];
  const print = polka(640, 124, 40, (x, y, i) => (i % 2 ? star(x, y, 9, pink.base) : circle(x, y, 3, pink.base)));
  return ui('draw_xdt.png', 640, 146,
    faded(0.14, cloth(8, ink)), cloth(4, white), cloth(0, pink.light),
    faded(0.35, clip(rect(0, 0, 640, 118, white), print)));
}

const crayon = (x, y, rotate, colour) => group({ x, y, rotate },
  path('M-10 0V-40L-3-56H3L10-40V0Z', colour, outline(white, 3)),
  stroke('M-8-33H8M-8-25H8', white, 3));

/** A wooden drawing board with a sheet pinned under its heading, and a ledge of crayons at its foot. */
function easel(width, height, { sheetTop, sheetBottom, sheet = cream.pale }) {
  const ledge = height - 44;
  const sheetOf = (drop, fill) => roundRect(18, sheetTop + drop, width - 36, sheetBottom - sheetTop, 26, fill);
  return [
    roundRect(4, 0, width - 8, ledge + 20, 44, wood.shade),
    roundRect(8, 4, width - 16, ledge + 12, 40, wood.base),
    stroke('M26 52Q28 24 56 20', wood.light, 6),
    sheetOf(5, wood.shade), sheetOf(0, sheet),
    rainbow.map((colour, i) => crayon(width / 2 + (i - 2.5) * 36, ledge + 14, (i - 2.5) * 5, colour)),
    roundRect(0, ledge + 6, width, 34, 16, wood.deep), roundRect(0, ledge, width, 32, 16, wood.shade),
    stroke(`M22 ${ledge + 9}H${width - 22}`, wood.base, 5),
  ];
}

/** The slider's track, which widens as the pen does, and the slate on which its white sample dab shows. */
const widthGauge = (middle, y) => [
  path(`M${middle - 226} ${y - 3}l340-14a17 17 0 0 1 0 34l-340-14Z`, sky.light, outline(sky.light, 6)),
  times(5, (i) => circle(middle - 226 + i * 85, y, 3 + i * 2.5, sky.shade)),
  roundRect(middle + 161, y - 39, 78, 78, 14, wood.base), roundRect(middle + 167, y - 33, 66, 66, 9, mint.deep),
];

export default [
  topBar(),
  ui('draw_uibg3.png', 592, 800, easel(592, 800, { sheetTop: 136, sheetBottom: 704 }), widthGauge(296, 656)),
  ui('draw_uibg2.png', 592, 760, easel(592, 760, { sheetTop: 78, sheetBottom: 660 })),
  // The save menu's captions are white, so its sheet is a chalkboard.
  ui('draw_uibg1.png', 540, 700, easel(540, 700, { sheetTop: 112, sheetBottom: 610, sheet: mint.deep })),
];
