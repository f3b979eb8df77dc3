// The celebration's balloons, each with its string swung to either side.
import { ellipse, group, palette, path, picture, softPolygon, star, stroke, white } from '../art/index.mjs';

const balloon = (number, hue, sway) => picture(`ui_qiqiu_${number}.png`, 130, 260, group({ x: 65, y: 72 },
  stroke(`M0 78C${sway * 26} 112 ${-sway * 26} 146 ${sway * 8} 182`, palette.grey.shade, 3),
  softPolygon([[0, 66], [-8, 80], [8, 80]], 2, hue.shade),
  path('M0-68C76-68 74 36 0 70C-74 36-76-68 0-68Z', hue.base),
  star(0, 0, 24, hue.pale, { rotate: sway * 8 }),
  group({ x: -30, y: -36, rotate: 35 }, ellipse(0, 0, 7, 15, white, { opacity: 0.7 }))));

export default [palette.red, palette.yellow, palette.mint, palette.sky]
  .map((hue, i) => [balloon(2 * i + 1, hue, 1), balloon(2 * i + 2, hue, -1)]);
