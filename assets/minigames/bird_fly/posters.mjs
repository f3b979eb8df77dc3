// The bird game on the hub page and on the instructions screen.
import { circle, cloud, faded, group, outline, palette, white } from '../../art/index.mjs';
import { hand, hubCell, instructions, legendCard, motionArrow } from '../game_art.mjs';
import { balloon, bird, loveHeart, stormCloud, string } from './cast.mjs';
import { cottage, dawn, grassVerge, hill, windmill } from './landscape.mjs';

const { green, orange, pink, sky } = palette;

/** A finger that stays down, in the rings that it makes. */
const holdingHand = (x, y) =>
  [circle(x, y, 46, 'none', outline(orange.light, 7)), circle(x, y, 28, orange.base, outline(white, 6)), hand(x, y)];

/** A finger that has left the place where it pressed. */
const liftedHand = (x, y) => [
  circle(x - 22, y + 22, 26, 'none', { ...outline(sky.shade, 5), strokeDasharray: '6 11' }),
  faded(0.6, hand(x + 16, y + 50, { scale: 0.7 })),
];

export default [
  hubCell(6, dawn(244, 244), cloud(50, 44, 40),
    group({ x: 128, y: 130, scale: 0.36 }, hill(windmill, green.light)), group({ y: 196, scale: 0.44 }, grassVerge()),
    bird(92, 110, 1.35), loveHeart(198, 52, 0.8)),
  instructions(6, {
    scene: [
      dawn(600, 510), cloud(90, 70, 64), group({ x: -50, y: 330, scale: 0.55 }, hill(cottage, green.light)),
      group({ y: 420 }, grassVerge()),
      motionArrow([168, 206], [290, 104], { bow: -16, hue: green }), bird(104, 240, 1.2), holdingHand(204, 318),
      loveHeart(358, 74), motionArrow([424, 88], [520, 190], { bow: 34, hue: sky }),
      liftedHand(396, 290), bird(524, 262, 0.8, { wing: -30 }),
    ],
    words: 'Hold to fly up, let go to sink',
    legend: [
      legendCard(true, loveHeart(0, 6, 1.2), '+3s'),
      legendCard(true, [string(0, 6, pink.base), balloon(0, -4, 'white')], '+1s'),
      legendCard(false, balloon(0, 4, 'black'), '–3s'),
      legendCard(false, stormCloud(0, 8, 0.88)),
    ],
  }),
];
