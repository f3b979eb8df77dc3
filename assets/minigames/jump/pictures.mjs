// The jump game. Ten treats of 58 pixels just span the window, and a bounce clears the widest gap between two.
import { faded, picture } from '../../art/index.mjs';
import { bunny, endlessSky, meadow, poses, softCloud, treat, treats } from './cast.mjs';

const file = (name) => `MiniGames/Jump/${name}.png`;

export default [
  picture(file('bj1'), 640, 960, endlessSky()),
  picture(file('bj3'), 640, 960, meadow()),
  poses.map((pose, i) => picture(file(`dh${i + 1}`), 104, 132, bunny(52, 66, 1, pose))),
  treats.map((name, i) => picture(file(`d${i + 1}`), 58, 58, treat(name, 29, 29))),
  [80, 100, 120].map((r, i) => picture(file(`yun${i + 2}`), 2 * r, r * 1.3, faded(0.85, softCloud(r, r * 0.65, r)))),
];
