// The bands along the top of a screen or a list.
import {
  caption, circle, faded, heart, ink, line, palette, picture, rect, roundButton, star, times, white,
} from '../art/index.mjs';

const { lilac, pink, red, sky, yellow, mint } = palette;

/** A band of cloth, 640 wide, with a scalloped hem. */
export function valance(height, hue) {
  const hem = height - 20;
  const scallops = (drop, fill) =>
    [rect(0, 0, 640, hem + drop, fill), times(16, (i) => circle(20 + i * 40, hem - 7 + drop, 23, fill))];
  return [
    faded(0.12, scallops(4, ink)),
    scallops(0, white),
    scallops(-6, hue.light),
    times(8, (i) => rect(i * 80, 0, 40, hem - 10, hue.pale, { opacity: 0.45 })),
  ];
}

const charms = times(8, (i) => {
  const [x, y] = [40 + i * 80, i % 2 ? 50 : 38];
  return [line(x, 0, x, y, white, 3),
    (i % 2 ? heart : star)(x, y, 17, [yellow, pink, sky, lilac, mint, pink][i % 6].base)];
});

export default [
  picture('ui_ad.png', 640, 100, valance(100, pink), charms),
  picture('ui_slt.png', 640, 110, valance(110, lilac)),
  picture('ui_choose.png', 320, 100, caption('Pick one!', 160, 42, 56, { hue: lilac })),
  picture('ui_cancel.png', 80, 92, roundButton(80, 'close', { hue: red })),
];
