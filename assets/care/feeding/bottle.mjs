// The baby bottle, in the layers that the kitchen stacks: back wall, water, powder or milk, front wall, cap.
import {
  circle, clip, ellipse, group, heart, line, mix, outline, palette, path, picture, rect, roundRect, stroke, times,
  white,
} from '../../art/index.mjs';

const { cream, orange, pink, sky, yellow } = palette;

// The spoon and the jug aim at (104, 314) from the bottom-left, just over the neck.
// The cap stands at 0.84 of the height.
const [width, height] = [208, 310];
const [capWidth, capHeight] = [136, 150];
const capTop = height * 0.16 - capHeight;

const glass = 'M60 12H148V50C148 66 184 66 184 106C184 140 176 160 176 190S184 236 184 266Q184 305 146 305H62'
  + 'Q24 305 24 266C24 236 32 220 32 190S24 140 24 106C24 66 60 66 60 50Z';
const inside = (...content) => clip(path(glass, white), content);

const backWall = () =>
  [path(glass, mix(sky.pale, sky.light, 0.45), { opacity: 0.88 }), ellipse(104, 12, 44, 7, sky.light)];

const frontWall = () => [
  path(glass, 'none', outline(sky.shade, 7)),
  roundRect(52, 8, 104, 14, 7, sky.shade),
  line(58, 36, 150, 36, sky.base, 6),
  times(6, (i) => line(i % 2 ? 146 : 132, 122 + i * 27, 160, 122 + i * 27, sky.shade, 5)),
  stroke('M62 88Q44 94 45 120Q47 142 50 158', white, 10),
  circle(51, 180, 5, white),
  heart(96, 172, 22, pink.base),
];

const liquid = (level, fill, shade, surface) => inside(
  rect(0, level, width, height, shade),
  roundRect(0, level, 164, height - level - 18, 36, fill),
  rect(0, level, 164, 40, fill),
  ellipse(104, level, 82, 10, surface));

const water = () => [
  liquid(116, sky.base, sky.shade, sky.light),
  [[74, 214, 7], [112, 204, 4], [66, 146, 4], [120, 142, 6]].map(([x, y, r]) => circle(x, y, r, sky.pale)),
];

export const milk = () => liquid(104, white, cream.base, cream.light);

function powder(spoons) {
  const edge = height - 8 - spoons * 20;
  return inside(
    path(`M20 ${edge}Q56 ${edge - 2} 80 ${edge - 18}Q104 ${edge - 32} 128 ${edge - 18}`
      + `Q152 ${edge - 2} 188 ${edge}V310H20Z`, yellow.light),
    times(spoons * 5, (i) => circle(46 + (i * 47) % 118, 292 - i * 4.4, 2.6, yellow.shade)));
}

const teat = 'M22 96C22 62 52 66 54 40C44 22 52 4 68 4S92 22 82 40C84 66 114 62 114 96Z';

const cap = () => [
  path(teat, orange.light, outline(orange.shade, 6)),
  clip(path(teat, white), path('M76 0Q86 20 74 40C76 70 100 66 100 96H136V0Z', orange.base)),
  stroke('M61 24Q60 15 67 13', white, 5, { opacity: 0.8 }),
  roundRect(4, 90, 128, 60, 20, pink.shade),
  roundRect(4, 90, 128, 50, 20, pink.base),
  times(5, (i) => line(28 + i * 20, 104, 28 + i * 20, 127, pink.light, 6)),
];

const capOnBottle = () => group({ x: (width - capWidth) / 2, y: capTop }, cap());

/** The capped bottle with `content` in it, standing on x, y and `size` pixels high. */
export function wholeBottle(x, y, size, content = milk(), { capped = true, ...more } = {}) {
  return group({ x, y, scale: size / (height - capTop), ...more }, group({ x: -width / 2, y: -height },
    backWall(), content, frontWall(), capped && capOnBottle()));
}

// At the mouth the teat's tip is at 0.734 of the height. The milk is a gauge that starts half full.
const feeding = { width: 150, height: 330, size: 250 };
const feedingScale = feeding.size / (height - capTop);
const atTheMouth = (pictureHeight, ...content) => group(
  { x: feeding.width / 2, y: pictureHeight, scale: feedingScale }, group({ x: -width / 2, y: -height }, content));
const gaugeHeight = 2 * Math.round((height - 80) * feedingScale);

/** The water from the jug's lip, which is at (0.86, 0.96) of the picture, down to the bottle's floor. */
function stream(frame) {
  const sway = frame ? 5 : -3;
  const fall = `M138 14Q${124 + sway} 60 ${126 - sway} 150T${124 + sway} 262`;
  const splashes = frame ? [[84, 232, 7], [102, 206, 5], [152, 222, 6]] : [[94, 220, 6], [76, 246, 5], [150, 240, 8]];
  return [
    stroke(fall, sky.shade, 24),
    stroke(fall, sky.base, 17),
    stroke(fall, sky.pale, 5, { strokeDasharray: '30 38', strokeDashoffset: frame * 34 }),
    ellipse(122, 264, 36, 12, sky.base),
    splashes.map(([x, y, r]) => circle(x, y, r, sky.base)),
  ];
}

const powderHeight = 110;

export default [
  picture('ws_xzl_np.png', 84, 152, wholeBottle(42, 151, 148, [])),
  picture('ws_tool_np_1.png', width, height, frontWall()),
  picture('ws_tool_np_2.png', width, height, backWall()),
  picture('ws_tool_npg.png', capWidth, capHeight, cap()),
  times(3, (i) => picture(`ws_tool_npf_${i + 1}.png`, width, powderHeight,
    group({ y: powderHeight - height }, powder(i + 1)))),
  // The stream hangs from a point 17 below its top edge, where the jug's lip ends once it has turned to pour.
  times(2, (frame) => picture(`ws_tool_rs_${frame + 1}.png`, 160, 420,
    stroke('M141 0Q139 12 138 22', sky.shade, 24), stroke('M141 0Q139 12 138 22', sky.base, 17),
    group({ y: 5 }, stream(frame)))),
  picture('ws_tool_water.png', width, height, water()),
  picture('ws_tool_milk_2.png', width, height, milk()),
  picture('ws_tool_hn_1.png', feeding.width, feeding.height, atTheMouth(feeding.height, frontWall(), capOnBottle())),
  picture('ws_tool_hn_3.png', feeding.width, gaugeHeight, atTheMouth(gaugeHeight, liquid(0, white, cream.base, white))),
];
