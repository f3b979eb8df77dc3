// The teddy that the baby hugs at bedtime.
import { group, palette, stroke } from '../art/index.mjs';
import { bow } from './head.mjs';
import { bothSides, dot, join, modelled, oval, shape } from './shapes.mjs';

const fur = { ...palette.wood, edge: '#a9713f' };
const { pale: plush } = palette.wood;
const { deep: thread } = palette.brown;

/** 150 × 190, about its centre. */
export const teddy = () => join(
  bothSides(modelled(oval(47, 22, 16, 28, 'inherit', -48), fur, { depth: 5 })),
  modelled(oval(0, 38, 43, 48), fur),
  oval(0, 44, 26, 30, plush),
  bothSides(modelled(oval(38, 70, 22, 20), fur, { depth: 5 }), dot(40, 70, 11, plush)),
  bothSides(modelled(dot(38, -72, 19), fur, { depth: 4 }), dot(38, -72, 10, palette.pink.light)),
  modelled(oval(0, -38, 52, 45), fur, { depth: 7 }),
  oval(0, -22, 21, 17, plush),
  bothSides(dot(22, -44, 5.5, thread), dot(21, -46, 1.8, plush), oval(34, -28, 8, 5.5, palette.pink.base)),
  shape('M-8-31Q0-36 8-31Q6-23 0-22Q-6-23-8-31z', thread),
  stroke('M0-23V-18M-8-16Q-3-12 0-18Q3-12 8-16', thread, 2.5),
  group({ y: 10, scale: 0.85 }, bow(palette.red)));
