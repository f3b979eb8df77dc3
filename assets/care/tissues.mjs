// The tissues of the feeding and diaper rooms.
import { group, heart, outline, palette, path, picture, roundRect, stroke, white } from '../art/index.mjs';
import { taskIcon } from './cards.mjs';

const { mint, pink, sky } = palette;

/** The box about the middle of its base: 124 wide, 128 high with the tissue that sticks out. */
export const tissueBox = [
  roundRect(-56, -88, 112, 30, 14, mint.light),
  roundRect(-34, -82, 68, 9, 4.5, mint.deep),
  path('M-26-76Q-26-98-40-112Q-22-110-12-126Q2-114 18-122Q24-110 38-110Q24-96 26-76Z', white, outline(sky.base, 2.5)),
  stroke('M-8-82Q-8-96-13-108M10-82Q10-94 14-104', sky.light, 3),
  roundRect(-62, -70, 124, 70, 14, mint.shade),
  roundRect(-62, -70, 124, 62, 14, mint.base),
  heart(0, -39, 18, white), [-38, 38].map((x) => heart(x, -39, 9, pink.light)),
];

/** One tissue, 100 across, about its middle. */
export const tissue = group({ rotate: -10 },
  path('M-40-38Q-18-46 0-40Q22-34 42-42Q36-10 43 16L18 41Q-12 34-42 42Q-34 2-40-38Z', white, outline(sky.base, 3)),
  path('M43 16Q30 20 20 15Q23 28 18 41Z', sky.light, outline(sky.base, 3)),
  stroke('M13 31Q-10 25-31 31Q-26 0-30-30Q-15-35 0-30Q16-26 31-30L32 8', sky.light, 2.5, { strokeDasharray: '1 7' }),
  heart(-1, -1, 14, pink.light));

export default [
  picture('ws_xzl_zj.png', 180, 132, group({ x: 90, y: 131 }, tissueBox)),
  picture('ws_tool_zj.png', 110, 106, group({ x: 55, y: 53 }, tissue)),
  taskIcon('ui_tsbic_8.png', palette.yellow, group({ y: 30, scale: 0.5 }, tissueBox)),
];
