// What stands on the changing shelf besides the diaper: the underpad, the bin and the powder.
import {
  circle, clip, cloud, ellipse, group, heart, ink, mirrored, outline, palette, path, picture, polar, polka, roundRect,
  star, stroke, times, white,
} from '../../art/index.mjs';

const { green, lilac, pink, sky, yellow } = palette;

/** A quilted sheet with a bound edge, about 0, 0. */
export function underpad(width, height) {
  const hem = Math.max(7, width / 26);
  const inset = (by, fill, more) => roundRect(by, by, width - 2 * by, height - 4 - 2 * by, hem * 2.6 - by, fill, more);
  const pitch = hem * 3.6;
  const dot = (x, y, i) => (i % 2 ? star(x, y, hem * 0.8, yellow.pale) : circle(x, y, hem * 0.35, white));
  return group({ x: -width / 2, y: -height / 2 },
    roundRect(0, 4, width, height - 4, hem * 2.6, sky.shade), inset(0, sky.base), inset(hem, sky.light),
    inset(hem / 2, 'none', { ...outline(sky.pale, hem / 6), strokeDasharray: `${hem / 2} ${hem / 2}` }),
    clip(inset(hem, white), polka(width, height, pitch, dot)));
}

/** Fills 116 × 100. */
export const foldedUnderpad = [
  roundRect(2, 30, 112, 68, 18, sky.deep), roundRect(2, 26, 112, 66, 18, white),
  group({ x: 58, y: 43 }, underpad(112, 82)),
];

// The bin is a frog with its mouth open. The dirty diaper drops between its two layers.
const binBack = [
  mirrored(68,
    circle(34, 21, 20, green.base), circle(34, 20, 13, white), circle(36, 21, 7, ink), circle(38, 18, 2.4, white)),
  ellipse(68, 58, 66, 34, green.base), ellipse(68, 62, 55, 23, green.deep),
];

const binBody = 'M3 62C10 94 126 94 133 62L122 166Q120 182 102 182H34Q16 182 14 166Z';
const binFront = [
  path(binBody, green.base),
  clip(path(binBody, white), path('M112 60H140V190H20Q108 186 112 60Z', green.shade)),
  stroke('M6 62C14 94 122 94 130 62', green.light, 9),
  ellipse(68, 134, 34, 34, green.pale),
  path('M55 127H81L78 153H58Z', green.shade, outline(green.shade, 5)), stroke('M51 118H85M63 112H73', green.shade, 5),
  mirrored(68, ellipse(30, 181, 23, 9, green.deep), ellipse(22, 100, 9, 6, pink.light)),
];

/** Fills 136 × 190. */
export const bin = [binBack, binFront];

const tubBody = roundRect(8, 66, 134, 102, 30, white);

/** Fills 150 × 170, with room on top for the puff. */
export const powderTub = [
  roundRect(8, 66, 134, 102, 30, lilac.shade), clip(tubBody, roundRect(-4, 56, 134, 106, 30, lilac.base)),
  ellipse(75, 74, 73, 22, lilac.light), ellipse(75, 72, 62, 15, white),
  cloud(75, 128, 38), heart(75, 131, 12, pink.base),
];

/** A powder puff with a bow, about 0, 0. */
export function puff(rx, ry) {
  const fluff = (sink, fill) => [
    times(14, (i) => {
      const [x, y] = polar(0, 0, 1, (i * 360) / 14);
      return circle(x * (rx - 17), y * (ry - 19) + sink, 16, fill);
    }),
    ellipse(0, sink, rx - 14, ry - 16, fill),
  ];
  return [
    fluff(3, pink.base), fluff(-2, pink.pale), ellipse(0, -7, rx * 0.62, ry * 0.5, pink.light),
    group({ y: -11 },
      mirrored(0, path('M0 0C-14-22-34-20-33-4C-34 12-14 14 0 0Z', pink.shade)), circle(0, -1, 8, pink.deep)),
  ];
}

export default [
  picture('hnb_xzl_gnd.png', 116, 100, foldedUnderpad),
  picture('hnb_tool_gnd.png', 420, 340, group({ x: 210, y: 170 }, underpad(420, 340))),
  picture('hnb_tool_ljt_2.png', 136, 190, binBack),
  picture('hnb_tool_ljt_1.png', 136, 190, binFront),
  picture('hnb_tool_ssf_2.png', 150, 170, powderTub),
  picture('hnb_tool_ssf_3.png', 132, 110, group({ x: 66, y: 44 }, puff(64, 42))),
  picture('hnb_tool_ssf_4.png', 132, 124, group({ x: 66, y: 62 }, puff(65, 58))),
];
