// The card that shows what is wrong in a room before the player goes in.
import {
  bunting, caption, circle, clip, cloud, ellipse, groundShadow, group, heart, icon, line, mirrored, outline, palette,
  panel, path, picture, polka, rect, roundRect, sparkle, star, stroke, text, times, white,
} from '../art/index.mjs';
import { closedDiaper, diaperColours, teddy } from '../baby/index.mjs';
import { bubble, foldedTowel, soap } from '../care/bath/tools.mjs';
import { moon } from '../care/bedtime/moon.mjs';
import { stethoscope, thermometer } from '../care/clinic/instruments.mjs';
import { plasters } from '../care/clinic/remedies.mjs';
import { underpad } from '../care/diaper/supplies.mjs';
import { wholeBottle } from '../care/feeding/bottle.mjs';
import { placed } from '../care/feeding/tools.mjs';
import { curtainedWindow, floor, nightView, rug, tiles, wall, wallShelf } from '../care/scenery.mjs';
import { valance } from '../kit/strips.mjs';
import { roomEmblem, rooms, rubberDuck } from './rooms.mjs';
import { rainbow } from './title.mjs';

const { blue, cream, grey, lilac, mint, orange, pink, red, sky, wood, yellow } = palette;

// A scene is 540 × 540. It shows the room and the things that say what is needed, and no child: the one the hall
// picked may be any of the four.
const [middle, floorTop] = [270, 420];
const room = (hue, motif) => [wall(hue, floorTop, motif), floor(floorTop, 540)];
const smallWindow = (hue, view) => group({ x: 92, y: 96, scale: 0.62 }, curtainedWindow(0, 0, hue, view));

/** A plump pillow, `width` × `height` about x, y. */
const pillow = (x, y, width, height, hue) => group({ x: x - width / 2, y: y - height / 2 },
  roundRect(0, 8, width, height, height / 2.2, hue.light), roundRect(0, 0, width, height - 4, height / 2.2, white),
  stroke(`M26 ${height - 18}Q${width / 2} ${height - 8} ${width - 26} ${height - 18}`, hue.pale, 6));

/** A sign on the wall, 100 across about 0, 0. */
const redCross = [
  roundRect(-50, -45, 100, 100, 25, mint.shade), roundRect(-50, -50, 100, 100, 25, white),
  stroke('M-27 0H27M0-27V27', red.base, 21),
];

function clinicBed() {
  const quilt = roundRect(104, 320, 332, 176, 34, mint.base);
  return [
    groundShadow(middle, 516, 200, 16),
    path('M112 400V200Q112 120 270 104Q428 120 428 200V400Z', wood.light, outline(wood.base, 8)),
    mirrored(middle, heart(196, 150, 12, wood.pale)), heart(middle, 136, 16, red.light),
    rect(116, 250, 308, 100, mint.pale),
    pillow(middle, 250, 240, 104, mint),
    quilt, clip(quilt, polka(540, 540, 46, (x, y) => stroke(`M${x - 6} ${y}h12m-6-6v12`, mint.pale, 4))),
    roundRect(98, 312, 344, 40, 20, white), stroke('M116 332H424', mint.light, 4, { strokeDasharray: '10 12' }),
    roundRect(100, 462, 340, 38, 14, wood.light),
    mirrored(middle, roundRect(86, 424, 26, 96, 10, wood.base), circle(99, 418, 17, wood.light)),
  ];
}

const firstAidBox = (x, y) => group({ x, y },
  stroke('M-26-44V-58Q-26-66-18-66H18Q26-66 26-58V-44', grey.base, 9),
  roundRect(-62, -46, 124, 92, 20, red.shade), roundRect(-62, -50, 124, 88, 20, red.base),
  rect(-62, -24, 124, 8, red.shade, { opacity: 0.5 }),
  circle(0, 2, 28, white), stroke('M-15 2H15M0-13V17', red.base, 11));

const clinic = [
  room(mint), smallWindow(sky), group({ x: 446, y: 84, scale: 0.96 }, redCross),
  clinicBed(),
  group({ x: 150, y: 334, rotate: -8, scale: 0.9 }, stethoscope),
  group({ x: 302, y: 352, rotate: 10, scale: 0.95 }, thermometer),
  firstAidBox(466, 486), group({ x: 28, y: 440, scale: 0.9 }, plasters),
];

/** A bib with a strawberry on it, about the middle of its neck. */
const bib = (x, y) => group({ x, y },
  mirrored(0, stroke('M-40-4Q-62-28-74-58', sky.base, 7)),
  path('M-76 12Q-76-4-60-4H-40A40 40 0 0 0 40-4H60Q76-4 76 12V92Q76 160 0 160Q-76 160-76 92Z', sky.light),
  path('M-70 14Q-70 2-58 2H-42A42 42 0 0 0 42 2H58Q70 2 70 14V92Q70 152 0 152Q-70 152-70 92Z', white),
  stroke('M-66 110Q0 124 66 110', sky.pale, 6),
  icon('strawberry', 0, 88, 66));

const porridgeBowl = (x, y, r) => group({ x, y, scale: r / 60 },
  path('M-60 0C-60 64 60 64 60 0Z', red.shade), path('M-60 0C-58 54 40 56 44 0Z', red.base),
  ellipse(0, 0, 60, 17, red.light), path('M-52 0C-34-20-18-30 0-30S34-20 52 0A52 12 0 0 1-52 0Z', yellow.light),
  [[-20, -10], [4, -20], [18, -6], [-34, -2]].map(([cx, cy]) => circle(cx, cy, 3.2, yellow.shade)),
  heart(0, 30, 11, red.pale));

const kitchen = [
  room(yellow), smallWindow(red), wallShelf(444, 110, ['teapot', 'red-apple'], 62),
  groundShadow(middle, 522, 150, 14),
  mirrored(middle, line(190, 400, 160, 518, wood.base, 20)), line(176, 476, 364, 476, wood.shade, 14),
  roundRect(156, 164, 228, 256, 70, orange.base), roundRect(172, 180, 196, 234, 58, orange.light),
  mirrored(middle, circle(200, 214, 9, orange.pale)),
  bib(middle, 216),
  roundRect(84, 388, 372, 44, 20, orange.shade), roundRect(84, 382, 372, 36, 18, orange.base),
  placed.spoon(172, 334, 0.8, -14), porridgeBowl(148, 370, 56),
  wholeBottle(392, 386, 150),
];

/** A fresh diaper lying open, about its middle: 304 wide and 340 high. */
function openDiaper() {
  const outer = 'M-100-170H100Q124-170 124-146V-104Q124-84 104-80Q72-40 66 10Q66 92 92 128Q104 170 70 170H-70'
    + 'Q-104 170-92 128Q-66 92-66 10Q-72-40-104-80Q-124-84-124-104V-146Q-124-170-100-170Z';
  const { shade, edge } = diaperColours;
  return [
    group({ y: 7 }, path(outer, edge)), path(outer, white),
    clip(path(outer, white),
      rect(-130, -176, 260, 32, mint.base), rect(-130, 146, 260, 30, mint.base),
      mirrored(0, stroke('M-104-80Q-72-40-66 10Q-66 92-92 128', mint.light, 16))),
    roundRect(-40, -122, 80, 244, 40, sky.pale, outline(shade, 4)),
    mirrored(0, stroke('M-36-70V60', white, 4, { opacity: 0.8 })),
    mirrored(0, roundRect(-152, -144, 40, 42, 12, yellow.base), roundRect(-147, -138, 18, 30, 7, yellow.light)),
    heart(0, 160, 13, pink.base),
  ];
}

const wipes = (x, y) => group({ x, y, rotate: -8 },
  roundRect(-74, -40, 148, 88, 32, mint.shade), roundRect(-74, -46, 148, 86, 32, mint.base),
  ellipse(0, -10, 44, 22, white), ellipse(0, -10, 34, 14, mint.light),
  path('M-22-14Q-20-42 0-38Q16-52 24-28Q28-16 18-10H-16Q-24-8-22-14Z', white, outline(mint.pale, 3)),
  heart(-46, 14, 9, white), heart(46, 14, 9, white));

const nursery = [
  floor(0, 540), rug(middle, 270, 262, 300, pink),
  group({ x: 58, y: 110, rotate: -14, scale: 0.5 }, teddy()),
  times(3, (i) => group({ x: 482, y: 116 - i * 20, scale: 0.38 }, closedDiaper())),
  group({ x: middle, y: 276 }, underpad(320, 484)),
  group({ x: middle, y: 262, scale: 0.8 }, openDiaper()),
  sparkle(196, 92, 16, yellow.base), sparkle(350, 420, 12, yellow.base), sparkle(372, 104, 9, white),
  wipes(454, 470), icon('lotion-bottle', 62, 452, 110),
];

const bathroom = [
  tiles(0, floorTop, 60, [sky.pale, sky.light]), tiles(floorTop, 540, 60, [blue.light, blue.pale]),
  line(20, 150, 120, 150, grey.base, 8), mirrored(70, circle(22, 150, 8, grey.shade)),
  group({ x: 16, y: 144, scale: 0.86 }, foldedTowel),
  stroke('M470 380V90Q470 50 430 50T388 76', grey.base, 12), path('M352 96A38 30 0 0 1 426 104Z', grey.shade),
  times(4, (i) => line(364 + i * 16, 114, 340 + i * 24, 250, sky.shade, 5, { strokeDasharray: '6 14' })),
  groundShadow(middle, 520, 190, 14),
  times(8, (i) => circle(110 + i * 46, 330 - (i % 3) * 14, 38, white, outline(sky.light, 3))),
  times(9, (i) => circle(90 + i * 45, 372 - (i % 2) * 8, 34, white, outline(sky.light, 3))),
  group({ x: 214, y: 296, scale: 1.35 }, rubberDuck),
  mirrored(middle, roundRect(136, 484, 40, 38, 16, yellow.shade)),
  path('M66 390H474Q470 502 370 502H170Q70 502 66 390Z', pink.base), roundRect(48, 374, 444, 34, 17, pink.light),
  heart(middle, 452, 26, white), group({ x: 420, y: 362, scale: 0.55 }, soap),
  [[150, 250, 20], [112, 290, 12], [350, 240, 20], [320, 190, 12], [180, 230, 16], [60, 330, 12]]
    .map(([x, y, r]) => bubble(x, y, r)),
];

/** A cot seen from its long side, the quilt behind the bars. */
function cot() {
  const quilt = roundRect(112, 300, 316, 168, 30, blue.base);
  return [
    groundShadow(middle, 520, 200, 16),
    path('M120 360V214Q120 170 170 166Q270 126 370 166Q420 170 420 214V360Z', wood.light),
    mirrored(middle, star(190, 190, 12, cream.pale)), star(middle, 158, 18, yellow.light),
    pillow(230, 262, 170, 80, lilac),
    group({ x: 358, y: 262, rotate: 10, scale: 0.56 }, teddy()),
    quilt, clip(quilt, polka(540, 540, 52, (x, y) => star(x, y, 9, yellow.light))),
    roundRect(106, 296, 328, 36, 18, white),
    roundRect(104, 378, 332, 18, 9, wood.base), roundRect(104, 456, 332, 18, 9, wood.base),
    times(10, (i) => roundRect(128 + i * 30, 392, 12, 68, 6, wood.light)),
    mirrored(middle, roundRect(92, 190, 26, 330, 12, wood.base), circle(105, 188, 17, wood.light)),
  ];
}

const bedroom = [
  room(lilac, (x, y) => star(x, y, 8, white)), smallWindow(blue, nightView),
  moon(462, 84, 46),
  cot(),
  times(3, (i) => caption('z', 294 + i * 44, 202 - i * 40, 40 + i * 12, { hue: lilac })),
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
