// The doctor's room, and the bear-shaped couch that the baby lies on.
import {
  circle, clip, ellipse, group, heart, icon, ink, line, mirrored, mix, outline, palette, path, picture, polka,
  roundRect, star, stroke, times, white,
} from '../../art/index.mjs';
import { tiles, wall } from '../scenery.mjs';

const { blue, cream, grey, lilac, mint, orange, pink, sky, wood, yellow } = palette;

const cross = (x, y, r, colour) => stroke(`M${x - r} ${y}H${x + r}M${x} ${y - r}V${y + r}`, colour, r * 0.85);

const jar = (x, y, width, height, hue) => [
  roundRect(x - width / 2, y - height, width, height, 7, hue.base),
  roundRect(x - width / 2 + 4, y - height - 7, width - 8, 9, 3, hue.shade),
  roundRect(x - width / 2 + 4, y - height * 0.68, width - 8, height * 0.42, 3, white),
];

const medicineCabinet = (x, y) => group({ x, y, scale: 0.85 },
  roundRect(-68, -66, 136, 140, 18, mint.base), roundRect(-68, -72, 136, 140, 18, white),
  roundRect(-57, -56, 114, 112, 10, sky.pale), line(-57, 2, 57, 2, white, 7),
  jar(-36, -1, 24, 36, orange), jar(-5, -1, 26, 26, lilac), jar(32, -1, 32, 34, pink),
  jar(-32, 56, 34, 30, sky), jar(4, 56, 22, 38, yellow), jar(36, 56, 26, 26, mint),
  circle(0, -74, 22, white), circle(0, -74, 17, mint.shade), cross(0, -74, 8, white));

/** An eye chart for those who cannot read yet. */
const eyeChart = (x, y) => group({ x, y },
  stroke('M-26-68L0-86L26-68', wood.base, 3), circle(0, -86, 4, wood.shade),
  roundRect(-52, -68, 104, 140, 10, cream.pale), [-68, 70].map((rod) => line(-54, rod, 54, rod, wood.base, 9)),
  star(0, -35, 24, yellow.shade), heart(-20, 8, 14, pink.base), circle(20, 8, 13, sky.base),
  [lilac, mint, orange].map((hue, i) => circle(-26 + i * 26, 36, 7, hue.base)),
  times(5, (i) => circle(-28 + i * 14, 55, 3.5, grey.base)));

const clock = (x, y) => group({ x, y, scale: 0.85 },
  circle(0, 0, 36, yellow.base), circle(0, 0, 29, white),
  times(4, (i) => group({ rotate: i * 90 }, circle(0, -22, 2.5, yellow.shade))), stroke('M0-16V0L11 7', grey.deep, 4));

const room = [
  wall(mint, 440, (x, y) => cross(x, y, 7, white)),
  tiles(440, 960, 80, [cream.light, mix(sky.pale, sky.light, 0.3)]),
  line(0, 434, 640, 434, white, 18),
  clock(228, 206), medicineCabinet(330, 176), eyeChart(464, 226),
  icon('potted-plant', 46, 420, 110), icon('teddy-bear', 596, 436, 92),
];

// The couch is drawn on the baby's 640 × 960 sheet, about its centre line; the bear looks over the top of it.
const centre = 317;

const bear = [
  mirrored(centre, circle(208, -58, 40, blue.base), circle(208, -58, 23, pink.light)),
  ellipse(centre, 24, 146, 106, blue.base), ellipse(centre, 22, 138, 97, blue.light),
  mirrored(centre, stroke('M254-22Q266-36 278-22', blue.deep, 6), ellipse(236, 2, 17, 11, pink.light)),
  ellipse(centre, 0, 36, 27, white), ellipse(centre, -11, 12, 8, blue.deep),
  mirrored(centre, stroke('M317-6V2Q310 14 301 5', blue.deep, 4)),
];

const paperSheet = roundRect(104, 300, 426, 700, 10, white);

const couch = [
  roundRect(48, 330, 538, 700, 40, ink, { opacity: 0.07 }),
  bear,
  roundRect(60, 44, 514, 1000, 90, blue.base), roundRect(72, 54, 490, 1000, 80, blue.light),
  roundRect(85, 67, 464, 1000, 68, 'none', { ...outline(white, 3), strokeDasharray: '10 11' }),
  mirrored(centre, ellipse(140, 50, 38, 28, blue.base), ellipse(140, 48, 32, 22, blue.light),
    stroke('M130 56V66M150 56V66', blue.base, 4)),
  paperSheet,
  clip(paperSheet, polka(640, 960, 62, (x, y, i) => (i % 2 ? cross(x, y, 6, mint.light) : circle(x, y, 4, blue.pale)))),
  path('M168 124Q317 104 466 124Q484 226 466 324Q317 344 168 324Q150 226 168 124Z', yellow.light,
    outline(yellow.light, 60)),
  path('M160 114Q317 92 474 114Q496 226 474 334Q317 356 160 334Q138 226 160 114Z', 'none',
    { ...outline(white, 4), strokeDasharray: '10 11' }),
];

export default [picture('ui_bg_2.jpg', 640, 960, room), picture('ui_yl_ty.png', 640, 1060, group({ y: 100 }, couch))];
