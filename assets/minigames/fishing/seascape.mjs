// The bay above and below the water line.
import {
  circle, cloud, ellipse, faded, gradient, group, icon, mix, palette, path, polygon, randomStream, rect, roundRect,
  softPolygon, star, stroke, times, white,
} from '../../art/index.mjs';
import { smile, sun } from '../countryside.mjs';

const { blue, cream, green, lilac, mint, orange, peach, pink, red, sky, yellow } = palette;

const gull = (x, y, scale) => group({ x, y, scale }, stroke('M-22 0Q-10-14 0 2Q10-14 22 0', white, 5));

const lighthouse = (x, y, scale) => group({ x, y, scale },
  polygon([[-20, 0], [-13, -92], [13, -92], [20, 0]], white),
  [[-22, 18], [-62, 15]].map(([at, half]) =>
    polygon([[-half, at], [1.4 - half, at - 19], [half - 1.4, at - 19], [half, at]], red.light)),
  rect(-10, -112, 20, 20, yellow.light), roundRect(-19, -96, 38, 7, 3, red.light),
  softPolygon([[-14, -113], [0, -126], [14, -113]], 3, red.light));

/** 640 × 960, with the horizon as its bottom edge. The island fits the 84 rows that the shortest window shows. */
export const bay = () => [
  gradient([sky.base, sky.light, sky.light, yellow.pale], (fill) => rect(0, 0, 640, 960, fill)),
  sun(500, 560, 46), cloud(130, 520, 90), faded(0.8, cloud(540, 770, 70), cloud(310, 630, 54), cloud(420, 300, 80)),
  gull(250, 770, 0.9), gull(305, 745, 0.65), gull(90, 640, 0.8),
  ellipse(600, 975, 130, 50, mint.light), ellipse(90, 972, 150, 34, cream.shade),
  icon('palm-tree', 152, 916, 58), ellipse(70, 958, 70, 20, green.light), lighthouse(66, 946, 0.5),
  gull(236, 908, 0.55),
  path(`M0 954${'q20-10 40 0t40 0'.repeat(8)}V960H0Z`, white),
];

const seaweed = (x, y, bends, colour) => stroke(`M${x} ${y}q-16-18 0-36${'t0-36'.repeat(bends)}`, colour, 13);

const coral = (x, y, scale, colour) => group({ x, y, scale },
  stroke('M0 0V-84M0-24Q-34-26-34-62M0-40Q28-42 28-74M-30-42Q-52-44-54-60M22-48Q46-46 48-62', colour, 14));

/** 640 × 660, with the surface as its top edge. Shells lie on the sand between y = 510 and y = 610. */
export function underwater() {
  const random = randomStream(7);
  return [
    gradient([mix(sky.base, mint.light, 0.45), sky.base, sky.shade], (fill) => rect(0, 0, 640, 560, fill)),
    gradient([[white, 0.3], [white, 0]], (fill) => [90, 250, 430, 590].map((x, i) =>
      polygon([[x, 0], [x + 36 + (i % 2) * 26, 0], [x - 10, 440], [x - 130, 440]], fill))),
    path(`M0 0V8${'q20 12 40 0t40 0'.repeat(8)}V0Z`, white, { opacity: 0.7 }),
    faded(0.35, path('M0 430Q60 370 130 450Q220 410 290 490Q400 420 480 460Q570 360 640 420V560H0Z', blue.shade),
      seaweed(200, 470, 2, blue.shade), seaweed(440, 470, 1, blue.shade)),
    seaweed(28, 540, 4, mint.base), seaweed(58, 540, 2, green.base), seaweed(612, 540, 4, green.base),
    coral(556, 530, 1, pink.base), coral(112, 525, 0.62, peach.base),
    path('M0 512Q140 490 300 508T640 500V660H0Z', cream.base),
    path('M0 606Q170 570 340 610T640 596V660H0Z', cream.shade),
    times(36, () => circle(random() * 640, 530 + random() * 125, 2 + random() * 2, cream.deep, { opacity: 0.35 })),
    ellipse(20, 548, 54, 28, lilac.light), ellipse(66, 564, 26, 15, lilac.pale), ellipse(626, 552, 44, 22, lilac.light),
    star(46, 620, 28, orange.base, { rotate: -14 }), smile(46, 620, 0.3), icon('crab', 590, 616, 60),
  ];
}
