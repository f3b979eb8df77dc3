// The fishing game on the hub page and on the instructions screen.
import { group, line, palette, stroke, white } from '../../art/index.mjs';
import { hubCell, instructions, legendCard, motionArrow, tappingHand } from '../game_art.mjs';
import { boat, bubble, clockFish, fish, hook, shell, shoal } from './cast.mjs';
import { bay, underwater } from './seascape.mjs';

const { red, wood } = palette;

/** The bay 640 wide, with the surface at `waterLine` and the sea bed drawn `depth` below it. */
const harbour = (waterLine, depth) => [
  group({ y: waterLine - 960 }, bay()), group({ y: waterLine, scale: [1, depth / 660] }, underwater()),
];

/** The boat with its rod's tip at x, y, and `length` of line out at `angle`. */
const angler = (x, y, scale, length, angle) => group({ x, y, scale },
  group({ rotate: angle }, line(0, 0, 0, length, wood.deep, 3), hook(0, length)), group({ x: -4, y: -21 }, boat()));

export default [
  hubCell(7, group({ x: -140, scale: 0.6 }, harbour(163, 660)),
    angler(38, 36, 0.78, 128, 0), fish(124, 180, 1.05, shoal[5]), fish(208, 146, 0.48, shoal[2]), bubble(208, 208, 12)),
  instructions(7, {
    scene: [
      group({ x: -20 }, harbour(140, 420)), stroke('M150 160Q280 262 410 160', white, 5, { strokeDasharray: '2 14' }),
      angler(280, 62, 1, 130, 24), motionArrow([196, 244], [162, 316]),
      fish(150, 376, 1.1, shoal[5]), fish(520, 210, 0.66, shoal[2]), shell(300, 452, 0.9, 1), tappingHand(420, 310),
    ],
    words: 'Tap when the hook points at a fish',
    legend: [
      legendCard(true, fish(0, 8, 0.7, shoal[0]), '+2'),
      legendCard(true, fish(0, 8, 1.1, shoal[5]), '+5'),
      legendCard(true, shell(0, 6, 1.1, 1), '+10'),
      legendCard(true, clockFish(0, 8, 1.1, red), '+5s'),
    ],
  }),
];
