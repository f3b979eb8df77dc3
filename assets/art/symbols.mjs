// The one-colour signs on buttons, each drawn in a box from -50 to 50.
import { heart, star } from './motifs.mjs';
import { white } from './palette.mjs';
import { circle, group, mirrored, outline, path, polar, roundRect, softPolygon, stroke, times } from './svg.mjs';

const solid = (d, c, radius = 5) => path(d, c, outline(c, radius * 2));
const arrow = (rotate) => (c) => group({ rotate }, solid('M-38-11H0V-34L40 0L0 34V11H-38Z', c, 6));
const turn = (c) => [stroke('M30 20A35 35 0 1 1 20-28', c, 16), softPolygon([[40, -42], [42, -8], [8, -12]], 4, c)];
const speaker = (c) => solid('M-42-13H-25L-3-32V32L-25 13H-42Z', c);
const undo = (c) =>
  [stroke('M-14-16H12A25 25 0 0 1 12 34H-14', c, 16), softPolygon([[-42, -16], [-14, -39], [-14, 7]], 4, c)];

const signs = {
  close: (c) => stroke('M-28-28L28 28M28-28L-28 28', c, 21),
  tick: (c) => stroke('M-35 3L-11 28L36-26', c, 21),
  plus: (c) => stroke('M-34 0H34M0-34V34', c, 21),
  minus: (c) => stroke('M-34 0H34', c, 21),
  play: (c) => softPolygon([[-22, -34], [38, 0], [-22, 34]], 8, c),
  pause: (c) => mirrored(0, roundRect(-33, -38, 25, 76, 9, c)),
  skip: (c) => [-38, 4].map((x) => softPolygon([[x, -27], [x + 36, 0], [x, 27]], 6, c)),
  right: arrow(0),
  down: arrow(90),
  left: arrow(180),
  up: arrow(270),
  replay: turn,
  undo,
  redo: (c) => group({ scale: [-1, 1] }, undo(c)),
  home: (c) => solid('M0-40L43 0H30V36H14V8H-14V36H-30V0H-43Z', c),
  menu: (c) => stroke('M-32-28H32M-32 0H32M-32 28H32', c, 16),
  grid: (c) => times(4, (i) => roundRect(i % 2 ? 5 : -39, i < 2 ? -39 : 5, 34, 34, 10, c)),
  sound: (c) => [speaker(c), stroke('M16-15Q26 0 16 15M31-30Q51 0 31 30', c, 9)],
  mute: (c) => [speaker(c), stroke('M19-13L44 13M44-13L19 13', c, 10)],
  music: (c) => [stroke('M-13 26V-28L33-38V16M-13-18L33-28', c, 11), circle(-25, 27, 17, c), circle(21, 17, 17, c)],
  camera: (c) => [
    path('M-34-26H-20L-13-38H13L20-26H34Q46-26 46-14V24Q46 36 34 36H-34Q-46 36-46 24V-14Q-46-26-34-26Z'
      + 'M0-18A22 22 0 1 0 0 26A22 22 0 1 0 0-18Z', c, { fillRule: 'evenodd' }),
    circle(0, 4, 13, c),
  ],
  share: (c) =>
    [stroke('M26-28L-28 0L26 28', c, 9), [[26, -28], [-28, 0], [26, 28]].map(([x, y]) => circle(x, y, 16, c))],
  save: (c) => [stroke('M0-40V8M-20-10L0 12L20-10', c, 15), stroke('M-38 16V37H38V16', c, 13)],
  trash: (c) => [solid('M-25-10H25L20 38H-20Z', c), stroke('M-34-27H34M-10-38H10', c, 11)],
  lock: (c) => [stroke('M-19-6V-20A19 19 0 0 1 19-20V-6', c, 12), roundRect(-34, -8, 68, 52, 12, c)],
  question: (c) => [stroke('M-21-19C-21-45 23-45 23-19C23-3 0-4 0 12', c, 16), circle(0, 37, 10, c)],
  gear: (c) => [
    circle(0, 0, 24, 'none', outline(c, 19)),
    times(8, (i) => stroke(`M${polar(0, 0, 28, i * 45)}L${polar(0, 0, 37, i * 45)}`, c, 16)),
  ],
  star: (c) => star(0, 0, 48, c),
  heart: (c) => heart(0, 2, 44, c),
};

export const symbolNames = Object.keys(signs);

export function symbol(name, cx, cy, size, colour = white) {
  if (!signs[name]) throw new Error(`there is no symbol named ${name}`);
  return group({ x: cx, y: cy, scale: size / 100 }, signs[name](colour));
}
