// The funfair that the mini-games are set in: its backdrops, its awning and the bars along the top of the window.
import {
  bunting, circle, cloud, faded, flower, gradient, group, icon, ink, line, mix, outline, palette, path, picture, polar,
  polka, rect, roundRect, softPolygon, sparkle, star, stroke, times, white,
} from '../../art/index.mjs';
import { common } from '../game_art.mjs';

const { cream, green, lilac, mint, peach, pink, sky, wood, yellow } = palette;

const stripe = 64;

/** Striped cloth from the top down to `bottom`, where it ends in scallops `depth` deep. */
const awning = (bottom, depth, hue = pink) => times(640 / stripe, (i) =>
  path(`M${i * stripe} 0h${stripe}V${bottom}a${stripe / 2} ${depth} 0 0 1 ${-stripe} 0Z`,
    i % 2 ? cream.pale : hue.base));

function ferrisWheel(x, y, r, frame = white) {
  const hues = [pink, yellow, mint, lilac];
  return [
    stroke(`M${x - r * 0.5} ${y + r * 1.5}L${x} ${y}L${x + r * 0.5} ${y + r * 1.5}`, lilac.light, 14),
    circle(x, y, r, 'none', outline(frame, 9)), circle(x, y, r * 0.6, 'none', outline(frame, 5)),
    times(8, (i) => {
      const [carX, carY] = polar(x, y, r, i * 45 + 20);
      return [line(x, y, carX, carY, frame, 5), path(`M${carX - 22} ${carY}h44a22 28 0 0 1-44 0Z`, hues[i % 4].light)];
    }),
    circle(x, y, 16, yellow.light),
  ];
}

const tent = (x, y, scale, hue) => group({ x, y, scale },
  rect(-90, -90, 180, 90, cream.pale), times(3, (i) => rect(-90 + i * 72, -90, 36, 90, hue.light)),
  path('M-30 0Q-8-30 0-70Q8-30 30 0Z', hue.base),
  line(0, -170, 0, -205, wood.light, 5), softPolygon([[2, -204], [32, -194], [2, -184]], 2, yellow.base),
  path('M-108-84Q-40-110 0-176Q40-110 108-84Z', hue.light, outline(hue.light, 8)),
  path('M-38-80Q-12-115 0-176Q12-115 38-80Z', cream.pale));

const skyOf = (hue) => [
  gradient([hue.light, hue.pale, cream.light], (fill) => rect(0, 0, 640, 960, fill)),
  [[120, 190, 90], [520, 290, 76], [250, 440, 60]].map(([x, y, r]) => cloud(x, y, r, white, { opacity: 0.8 })),
];

const farHill = path('M0 800Q160 750 330 805T640 790V1060H0Z', mix(green.light, green.pale, 0.45));
const nearHill = path('M0 870Q200 830 380 868T640 850V1060H0Z', green.light);

const fairground = [
  skyOf(sky), ferrisWheel(440, 630, 130), farHill, tent(190, 850, 1, pink), nearHill,
  [[130, 915], [250, 935], [370, 908], [490, 930]].map(([x, y], i) => flower(x, y, 13, i % 2 ? pink.pale : white)),
];

const balloon = (x, y, hue) => group({ x, y },
  stroke('M0 22q-8 14 0 26t0 24', lilac.light, 2), softPolygon([[0, 20], [5, 28], [-5, 28]], 1, hue.base),
  circle(0, 0, 22, hue.base), circle(-8, -8, 5, white, { opacity: 0.6 }));

/** The same fair from afar, low enough to stand whole under the instructions' panel in a 9:16 window. */
const distantFairground = [
  skyOf({ light: lilac.light, pale: mix(lilac.light, lilac.pale, 0.5) }),
  [[150, 700, 44], [490, 735, 38]].map(([x, y, r]) => cloud(x, y, r)),
  [[255, 690, pink], [325, 668, yellow], [395, 696, mint]].map(([x, y, hue]) => balloon(x, y, hue)),
  group({ y: 68 }, farHill),
  group({ x: 320, y: 846, scale: 0.4 }, ferrisWheel(0, 0, 130, lilac.base)),
  tent(180, 922, 0.62, pink), tent(460, 922, 0.62, sky),
  group({ y: 62 }, nearHill),
  [130, 255, 385, 510].map((x, i) => flower(x, 943, 9, i % 2 ? pink.pale : white)),
];

const rainbow = (x, y, r) => [
  [pink, peach, yellow, mint, lilac].map((hue, i) =>
    stroke(`M${x - r + i * 16} ${y}a${r - i * 16} ${r - i * 16} 0 0 1 ${2 * (r - i * 16)} 0`, hue.light, 17)),
  [-1, 1].map((side) => cloud(x + side * (r - 32), y, 70)),
];

/** The inside of a booth, quiet enough for any game to be played on. */
const boothWall = [
  rect(0, 0, 640, 960, sky.pale),
  times(8, (i) => rect(i * 80 + 20, 0, 40, 960, mix(sky.pale, sky.light, 0.35))),
  polka(640, 960, 160, (x, y, i) => (i % 2 ? star(x, y + 40, 13, white) : sparkle(x, y + 40, 11))),
  faded(0.85, rainbow(320, 440, 175)),
  [-10, 320].map((left) => bunting(left, left + 330, 168, { sag: 22, count: 6, size: 32 })),
  rect(0, 880, 640, 80, wood.light), rect(0, 868, 640, 16, cream.pale),
  rect(0, 884, 640, 6, wood.base, { opacity: 0.4 }),
  times(6, (i) => line(70 + i * 100, 892, 45 + i * 110, 960, wood.base, 3, { opacity: 0.35 })),
];

const studs = (y, colour) => times(20, (i) => circle(16 + i * 32, y, 3, colour));

export default [
  picture(common('bg.png'), 640, 960, fairground),
  picture(common('tsbg.png'), 640, 960, distantFairground),
  picture(common('gamebg.png'), 640, 960, boothWall),

  // The hub's and the instructions' top bar.
  picture(common('bar1.png'), 640, 108,
    faded(0.14, group({ y: 5 }, awning(84, 18, { base: ink }))), awning(84, 18)),

  // The in-game bar, from the top down: awning, hem, and the board that carries clock, score and pause button.
  picture(common('ui_ad.png'), 640, 100, awning(100, 1),
    gradient([[pink.deep, 0.18], [pink.deep, 0]], (fill) => rect(0, 0, 640, 100, fill))),
  picture(common('ui_add.png'), 640, 42, rect(0, 0, 640, 42, pink.deep), awning(10, 26)),
  picture(common('gamebar1.png'), 640, 108,
    rect(0, 70, 640, 10, ink, { opacity: 0.1 }), rect(0, 0, 640, 75, yellow.shade),
    rect(0, 10, 640, 61, cream.light), studs(5, yellow.pale)),
  picture(common('targetbar.png'), 220, 60,
    roundRect(0, 0, 220, 60, 30, peach.base), roundRect(5, 5, 210, 50, 25, cream.light), icon('bullseye', 34, 30, 42)),
];
