// The cot of the bedtime and dress-up rooms and the day bed of the feeding and diaper rooms, seen from the foot.
// Both are drawn on the baby's 640 × 960 sheet, about its centre line.
import {
  circle, clip, cloud, group, heart, ink, mirrored, outline, palette, path, picture, polka, rect, roundRect, star,
  times, white,
} from '../art/index.mjs';

const { blue, cream, lilac, mint, pink, wood, yellow } = palette;
const centre = 317;

const mattress = (hue, motif) => [
  roundRect(78, 96, 478, 900, 30, hue.light),
  clip(roundRect(98, 108, 438, 900, 30, white), rect(0, 0, 640, 960, hue.pale), polka(640, 960, 62, motif)),
];

function pillow(hue) {
  const shape = 'M142 122Q317 96 492 122Q516 240 492 356Q317 384 142 356Q118 240 142 122Z';
  return [
    group({ y: 9, opacity: 0.08 }, path(shape, ink, outline(ink, 36))),
    path(shape, 'none', { ...outline(white, 38), strokeDasharray: '0 27' }),
    path(shape, hue.light, outline(white, 12)),
    path(shape, hue.light),
  ];
}

/** Side rails of upright bars between two long beams, and a post at the head of each. */
const rails = (hue, top) => mirrored(centre,
  times(15, (i) => roundRect(52, 150 + i * 56, 44, 15, 7, hue.base)),
  roundRect(42, top + 20, 22, 1100, 11, hue.shade),
  roundRect(42, top + 20, 17, 1100, 9, hue.light),
  circle(53, top + 20, 20, hue.base), circle(50, top + 17, 15, hue.light));

const floorShadow = roundRect(30, 330, 574, 700, 30, ink, { opacity: 0.07 });

/** Shows under the painting canvas, where a tall window has room for the whole cot. */
const footboard = [
  path('M52 960V922Q317 896 582 922V960Z', wood.base),
  path('M52 950V930Q317 904 582 930V950Z', wood.light),
  mirrored(centre, star(200, 935, 9, cream.pale), circle(53, 936, 24, wood.base), circle(50, 932, 18, wood.light)),
  star(centre, 933, 12, yellow.pale),
];

const cot = [
  floorShadow,
  path('M52 170V76Q170 62 226 26Q317-22 408 26Q464 62 582 76V170Z', wood.base),
  path('M66 170V88Q176 74 233 38Q317-6 401 38Q458 74 568 88V170Z', wood.light),
  mirrored(centre, star(196, 82, 12, cream.pale), star(250, 56, 9, cream.pale)), star(centre, 42, 19, yellow.pale),
  mattress(blue, (x, y, i) => (i % 2 ? star(x, y, 10, white) : circle(x, y, 4, blue.light))),
  group({ x: -14, y: -20, scale: [1, 1.17] }, pillow(lilac)), // in the wardrobe she lies lower and further left
  rails(wood, 34),
  footboard,
];

const dayBed = [
  floorShadow,
  path('M52 170V30Q60-14 150-18Q200-86 317-86Q434-86 484-18Q574-14 582 30V170Z', pink.base),
  path('M68 170V36Q76 2 160-2Q204-70 317-70Q430-70 474-2Q558 2 566 36V170Z', pink.pale),
  mirrored(centre, cloud(150, 50, 40), heart(236, -8, 13, pink.light)), heart(centre, -20, 28, pink.base),
  mattress(mint, (x, y, i) => (i % 2 ? heart(x, y, 9, white) : circle(x, y, 4, mint.light))),
  pillow(pink),
  rails({ light: pink.pale, base: pink.light, shade: pink.base }, -10),
];

export default [
  picture('ui_bed_1.png', 640, 1050, group({ y: 90 }, dayBed)),
  picture('ui_bed_2.png', 640, 960, cot),
];
