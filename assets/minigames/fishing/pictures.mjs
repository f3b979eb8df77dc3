// The fishing game. The line's picture is 3 points long: 25 of them hang at rest, and it runs out one a frame.
import { caption, palette, picture, rect, times, white } from '../../art/index.mjs';
import { timeBonus } from '../time_bonus.mjs';
import { boat, bubble, clockFish, fish, hook, shell, shoal } from './cast.mjs';
import { bay, underwater } from './seascape.mjs';

const { orange, red, wood, yellow } = palette;
const file = (name) => `MiniGames/Fishing/${name}.png`;

export default [
  picture(file('bg'), 640, 960, bay()),
  picture(file('sea'), 640, 660, underwater()),
  picture(file('chuan'), 264, 124, boat()),
  picture(file('xian'), 3, 6, rect(0, 0, 3, 6, wood.deep)),
  picture(file('gou'), 36, 48, hook(18, 0)),
  shoal.map((kind, i) => (i < 5
    ? picture(file(`y${i + 1}`), 72, 54, fish(36, 27, 2 / 3, kind))
    : picture(file(`y${i + 1}`), 108, 80, fish(54, 40, 1, kind)))),
  [orange, red].map((fins, i) => times(4, (frame) =>
    picture(file(`y${i + 11}_${frame + 1}`), 108, 80, clockFish(54, 40, 1, fins, frame)))),
  [0, 0.5, 1].map((open, i) => picture(file(`beike${i + 1}`), 92, 84, shell(46, 42, 1, open))),
  picture(file('pao'), 48, 48, bubble(24, 24, 24)),
  // These rise from the boat by 50 points about their middle. Drawn at the foot of a tall picture, the points pop
  // up from the hull and stop short of the in-game bar.
  [2, 5, 10].map((points) => picture(file(`j${points}`), 130, 240,
    caption(`+${points}`, 65, 210, 56, { hue: orange, fill: yellow.base, halo: white }))),
  picture(file('j5s'), 140, 64, timeBonus(70, 32, 5)),
];
