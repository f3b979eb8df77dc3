// The brick breaker. Twelve bricks leave 10 points for each wall, and the frame's bar is half a brick high, so
// that at double thickness it just meets the top row.
import { palette, picture, rect } from '../../art/index.mjs';
import { ball, brick, brickHues, extraBall, paddle, planets, rocket, rocketPickUp, space } from './cast.mjs';

const { lilac } = palette;
const file = (name) => `MiniGames/BreakOut/${name}.png`;

export default [
  picture(file('bj'), 640, 960, space(), planets()),
  picture(file('tiao'), 640, 14, rect(0, 0, 640, 14, lilac.shade), rect(0, 2, 640, 10, lilac.base),
    rect(0, 5, 640, 4, lilac.light)),
  brickHues.map((hue, i) => picture(file(`zhuankuai${i + 1}`), 50, 28, brick(25, 14, hue))),
  picture(file('hengtiao'), 208, 36, paddle(104, 18)),
  picture(file('qiu'), 32, 32, ball(16, 16)),
  picture(file('daoju1'), 64, 64, rocketPickUp(32, 32)),
  picture(file('daoju2'), 48, 84, rocket(24, 42)),
  picture(file('daoju3'), 64, 64, extraBall(32, 32)),
];
