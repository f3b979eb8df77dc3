// The brick breaker on the hub page and on the instructions screen.
import { circle, group, palette, sparkle, stroke, times, white } from '../../art/index.mjs';
import { hand, hubCell, instructions, legendCard, motionArrow, tappingHand } from '../game_art.mjs';
import { ball, brick, brickHues, extraBall, paddle, rocket, space } from './cast.mjs';

const { night, red, yellow } = palette;

/** Rows of bricks from x, y; a space in a row leaves a gap. */
const wall = (x, y, scale, rows) => group({ x, y, scale }, rows.map((row, r) =>
  times(row.length, (column) => row[column] !== ' ' && brick(column * 50, r * 28, brickHues[r]))));

const trail = (d) => stroke(d, white, 6, { strokeDasharray: '1 15', opacity: 0.8 });

const atNight = (...content) => [circle(0, 0, 66, night.base), content];

export default [
  hubCell(8, group({ x: -38, y: -226, scale: 0.5 }, space()), wall(32, 34, 1.2, ['####', '####', '## #']),
    trail('M96 186L146 140'), sparkle(152, 102, 18, yellow.light), ball(152, 138, 1.2), paddle(112, 204, 0.8)),
  instructions(8, {
    scene: [
      group({ x: -20, y: -440 }, space()), wall(66, 50, 1.34, ['########', '########', '###### #', '## ##  #']),
      trail('M150 210L290 340L420 220'), sparkle(440, 160, 26, yellow.light), ball(428, 212, 1.4),
      paddle(300, 368, 1.1),
      motionArrow([166, 368], [66, 368]), motionArrow([434, 368], [534, 368]), hand(330, 380, { scale: 0.8 }),
    ],
    words: 'Slide to bounce the ball',
    legend: [
      legendCard(true, group({ scale: 1.7 }, extraBall(0, 0))),
      legendCard(true, [atNight(rocket(-14, 0, 1.2)), tappingHand(34, 0, { scale: 0.5 })]),
      legendCard(false, atNight(paddle(-22, 24, 0.36), ball(36, 28, 0.9),
        motionArrow([24, -44], [32, -10], { hue: red, width: 8 }))),
    ],
  }),
];
