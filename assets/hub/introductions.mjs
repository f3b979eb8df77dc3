// The card that shows what is wrong in a room before the player goes in.
import {
  bunting, caption, circle, clip, cloud, groundShadow, group, heart, icon, line, mirrored, outline, palette, panel,
  path, picture, polka, rect, roundRect, star, stroke, text, times, white,
} from '../art/index.mjs';
import { ANYONE, closedDiaper, lyingBaby, teddy } from '../baby/index.mjs';
import { curtainedWindow, floor, nightView, rug, tiles, wall, wallShelf } from '../care/scenery.mjs';
import { valance } from '../kit/strips.mjs';
import { roomEmblem, rooms, rubberDuck } from './rooms.mjs';
import { rainbow } from './title.mjs';

const { blue, cream, green, grey, lilac, mint, orange, pink, red, sky, wood, yellow } = palette;

// A scene is 540 × 540.
const [middle, floorTop] = [270, 420];
const room = (hue, motif) => [wall(hue, floorTop, motif), floor(floorTop, 540)];
const smallWindow = (hue, view) => group({ x: 92, y: 96, scale: 0.62 }, curtainedWindow(0, 0, hue, view));

/** The baby from the waist up, for a piece of furniture to stand in front of; she is whichever child the hall picked. */
const sitting = (face) => clip(rect(0, 0, 540, 420, white),
  group({ x: middle - 317 * 0.68, y: 50, scale: 0.68 }, lyingBaby(ANYONE, face, { withShadow: false })));

function bed(hue, baby, motif) {
  const quilt = roundRect(104, 356, 332, 140, 34, hue.base);
  return [
    groundShadow(middle, 516, 200, 16),
    path('M112 400V200Q112 120 270 104Q428 120 428 200V400Z', wood.light, outline(wood.base, 8)),
    roundRect(140, 170, 260, 170, 56, white), rect(116, 300, 308, 80, hue.pale),
    baby,
    quilt, clip(quilt, polka(540, 540, 46, motif)), roundRect(98, 348, 344, 36, 18, white),
    roundRect(100, 462, 340, 38, 14, wood.light),
    mirrored(middle, roundRect(86, 424, 26, 96, 10, wood.base), circle(99, 418, 17, wood.light)),
  ];
}

const clinic = [
  room(mint), smallWindow(sky),
  roundRect(420, 36, 88, 88, 20, white), stroke('M442 80H486M464 58V102', red.base, 18),
  bed(mint, sitting('sad'), (x, y) => stroke(`M${x - 6} ${y}h12m-6-6v12`, mint.pale, 4)),
  icon('thermometer', 408, 282, 96, { rotate: 16 }), icon('stethoscope', 478, 470, 100),
  icon('adhesive-bandage', 46, 494, 64),
];

const kitchen = [
  room(yellow), smallWindow(red), wallShelf(444, 110, ['teapot', 'red-apple'], 62),
  groundShadow(middle, 522, 150, 14),
  mirrored(middle, line(190, 400, 160, 518, wood.base, 20)), line(176, 476, 364, 476, wood.shade, 14),
  roundRect(156, 190, 228, 230, 70, orange.base), roundRect(172, 206, 196, 210, 58, orange.light),
  sitting('hungry'),
  path('M232 296Q270 314 308 296Q322 372 270 374Q218 372 232 296Z', white, outline(sky.base, 5)),
  icon('strawberry', 270, 340, 40),
  roundRect(84, 388, 372, 44, 20, orange.shade), roundRect(84, 382, 372, 36, 18, orange.base),
  icon('baby-bottle', 420, 340, 104), icon('bowl-with-spoon', 122, 356, 80),
];

const nursery = [
  floor(0, 540), rug(middle, 270, 262, 300, pink),
  group({ x: 58, y: 110, rotate: -14, scale: 0.5 }, teddy()), icon('roll-of-paper', 482, 110, 80),
  roundRect(112, 34, 316, 492, 56, mint.shade), roundRect(112, 28, 316, 488, 56, mint.base),
  roundRect(132, 48, 276, 448, 42, mint.pale),
  group({ x: middle - 317 * 0.58, y: 22, scale: 0.58 }, lyingBaby(ANYONE, 'sobbing')),
  mirrored(middle, stroke('M176 350q-12-12 0-24t0-24M154 360q-12-12 0-24t0-24', green.shade, 5)),
  times(3, (i) => group({ x: 480, y: 490 - i * 22, scale: 0.42 }, closedDiaper())), icon('lotion-bottle', 58, 464, 100),
];

const bubble = ([x, y, r]) =>
  [circle(x, y, r, white, { fillOpacity: 0.5, ...outline(sky.base, 3) }), circle(x - r / 3, y - r / 3, r / 5, white)];

const bathroom = [
  tiles(0, floorTop, 60, [sky.pale, sky.light]), tiles(floorTop, 540, 60, [blue.light, blue.pale]),
  stroke('M470 380V90Q470 50 430 50T388 76', grey.base, 12), path('M352 96A38 30 0 0 1 426 104Z', grey.shade),
  times(3, (i) => line(368 + i * 20, 114, 356 + i * 24, 160, sky.shade, 5, { strokeDasharray: '6 14' })),
  groundShadow(middle, 520, 190, 14), sitting('laughing'),
  times(9, (i) => circle(90 + i * 45, 372 - (i % 2) * 8, 32, white, outline(sky.light, 3))),
  mirrored(middle, roundRect(136, 484, 40, 38, 16, yellow.shade)),
  path('M66 390H474Q470 502 370 502H170Q70 502 66 390Z', pink.base), roundRect(48, 374, 444, 34, 17, pink.light),
  heart(middle, 452, 26, white), group({ x: 104, y: 326, scale: 0.9 }, rubberDuck), icon('soap', 440, 346, 64),
  [[70, 200, 26], [116, 130, 18], [56, 90, 14], [420, 230, 20], [170, 60, 22]].map(bubble),
];

const bedroom = [
  room(lilac, (x, y) => star(x, y, 8, white)), smallWindow(blue, nightView),
  bed(blue, sitting('closed'), (x, y) => star(x, y, 9, yellow.light)),
  group({ x: 474, y: 456, rotate: 6, scale: 0.66 }, teddy()),
  times(3, (i) => caption('z', 400 + i * 38, 130 - i * 36, 40 + i * 12, { hue: lilac })),
];

const stories = [
  { scene: clinic, title: 'Check-up', plea: 'Baby feels poorly!' },
  { scene: kitchen, title: 'Meal time', plea: 'Baby is hungry!' },
  { scene: nursery, title: 'Diaper time', plea: 'Baby needs a change!' },
  { scene: bathroom, title: 'Bath time', plea: 'Baby wants a bath!' },
  { scene: bedroom, title: 'Bedtime', plea: 'Baby is sleepy!' },
];

function introduction({ number, hue }, i) {
  const { scene, title, plea } = stories[i];
  return [
    picture(`ui_wzbg_${number}.png`, 596, 700, panel(596, 700, { hue, fill: cream.pale }),
      group({ x: 28, y: 28 }, clip(roundRect(0, 0, 540, 540, 22, white), scene)),
      circle(86, 620, 42, hue.pale), roomEmblem(rooms[i], 86, 620, 60),
      text(plea, 346, 620, 44, hue.deep, { maxWidth: 420 })),
    picture(`ui_tsjm_${number}.png`, 420, 100, caption(title, 210, 44, 60, { hue, halo: white })),
  ];
}

const backdrop = [
  rect(0, 0, 640, 960, sky.pale),
  polka(640, 960, 70, (x, y, i) => star(x, y, 9, i % 2 ? white : yellow.light)),
  rainbow(320, 420, 236, 16), cloud(150, 256, 44), cloud(490, 256, 44),
  bunting(-10, 650, 92, { sag: 46, count: 13, size: 38 }),
];

export default [
  picture('ui_tsjm_bg.jpg', 640, 960, backdrop),
  picture('ui_tsjm_top.png', 640, 112, valance(112, sky)),
  rooms.map(introduction),
];
