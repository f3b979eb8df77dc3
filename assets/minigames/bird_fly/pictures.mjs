// The bird game. Hearts are large, because they are what keeps a flight going.
import { cloud, faded, mix, palette, picture, white } from '../../art/index.mjs';
import { timeBonus } from '../time_bonus.mjs';
import { balloon, bird, loveHeart, shock, stormCloud, string } from './cast.mjs';
import { cottage, grassVerge, hill, morningSky, orchard, windmill } from './landscape.mjs';

const { green, grey, mint, pink, yellow } = palette;
const file = (name) => `MiniGames/BirdFly/${name}.png`;

const hills = [[windmill, green.light], [cottage, mix(green.light, yellow.light, 0.6)], [orchard, mint.base]];

export default [
  picture(file('beijing'), 640, 960, morningSky()),
  picture(file('qianjing'), 640, 110, grassVerge()),
  hills.map(([landmark, fill], i) => picture(file(`bj${i + 3}`), 400, 320, hill(landmark, fill))),
  [60, 80, 100].map((r, i) => picture(file(`yun${i + 1}`), 2 * r, r * 1.3, faded(0.8, cloud(r, r * 0.65, r, white)))),
  [{ wing: 50 }, { wing: 5 }, { wing: -40 }, { wing: -60, dazed: true }].map((pose, i) =>
    picture(file(`n${i + 1}`), 116, 92, bird(58, 46, 1, pose))),
  picture(file('xin'), 80, 76, loveHeart(40, 38)),
  [['white', pink.base], ['black', grey.deep]].map(([kind, twine], i) => [
    picture(file(`qiqiu${i + 1}`), 76, 96, balloon(38, 48, kind)),
    picture(file(`xian${i + 1}`), 16, 60, string(8, 0, twine)),
  ]),
  picture(file('wuyun'), 140, 112, stormCloud(70, 56)),
  [0, 30].map((turn, i) => picture(file(`dian${i + 1}`), 160, 160, shock(80, 80, turn))),
  Object.entries({ add1: 1, add3: 3, reduce3: -3 }).map(([name, seconds]) =>
    picture(file(name), 140, 64, timeBonus(70, 32, seconds))),
];
