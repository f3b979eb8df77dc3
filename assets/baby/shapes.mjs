// The rig's geometry. Inside the rig x is measured from the baby's centre line and y down the 640 × 960 sheet.
// A silhouette is a set of shapes without a colour of their own; `filled` and `modelled` paint one.
import { circle, clip, cutOut, element, ellipse, group, markup, mirrored, path, times } from '../art/index.mjs';

export const CENTRE_X = 317;

const round = (value) => Number(value.toFixed(2));

export const shape = (d, fill = 'inherit') => path(d, fill);
export const dot = (x, y, r, fill = 'inherit') => circle(x, y, r, fill);
export const oval = (x, y, rx, ry, fill = 'inherit', turn = 0) =>
  ellipse(x, y, rx, ry, fill, { transform: `rotate(${turn} ${x} ${y})` });

export const join = (...parts) => markup(parts);
export const at = (x, y, ...parts) => group({ x, y }, parts);
export const flipped = (...parts) => group({ scale: [-1, 1] }, parts);
export const bothSides = (...parts) => mirrored(0, parts);
export const onSheet = (...parts) => at(CENTRE_X, 0, parts);

/** A silhouette in one colour, grown all round by `grow`. */
export const filled = (silhouette, colour, grow = 0) =>
  group({ fill: colour, stroke: colour, strokeWidth: 2 * grow, strokeLinejoin: 'round' }, silhouette);

/** Shows the parts only inside a silhouette. A single shape can clip, which renders far faster than a mask. */
export function inside(silhouette, ...parts) {
  if (silhouette.match(/<\w/g).length === 1) return clip(silhouette, parts);
  return cutOut([element('rect', { x: -999, y: -999, width: 2999, height: 2999 }), filled(silhouette, '#fff')], parts);
}

export const outside = (silhouette, ...parts) => cutOut(filled(silhouette, '#000'), parts);

/** A silhouette with a thin edge of its own deepest tone and a shaded underside; `pattern` is drawn inside it. */
export function modelled(silhouette, { base, shade, edge = shade }, { depth = 9, pattern = '' } = {}) {
  return join(
    filled(silhouette, edge, 2.5),
    inside(silhouette, filled(silhouette, shade, 2), at(0, -depth, filled(silhouette, base)), pattern));
}

/** The flesh between two joints, swelling a little in the middle. */
function taper([x1, y1, r1], [x2, y2, r2]) {
  const length = Math.hypot(x2 - x1, y2 - y1);
  const direction = Math.atan2(y2 - y1, x2 - x1);
  const spread = Math.acos((r1 - r2) / length);
  const swell = Math.min(0.2, (r1 + r2) / (4 * length));
  const rim = (x, y, r, angle) => [x + r * Math.cos(direction + angle), y + r * Math.sin(direction + angle)].map(round);
  const side = (sign) => [
    rim(x1, y1, r1, sign * (spread + swell)),
    rim((x1 + x2) / 2, (y1 + y2) / 2, (r1 + r2) / 2 + (swell * length) / 2, sign * spread),
    rim(x2, y2, r2, sign * (spread - swell)),
  ];
  const [[a, b, c], [f, e, d]] = [side(1), side(-1)];
  return shape(`M${a}Q${b} ${c}L${d}Q${e} ${f}z`);
}

/** The silhouette of a chubby limb through joints given as [x, y, radius]. */
export const limb = (...joints) =>
  join(joints.map((joint, i) => [dot(...joint), i > 0 && taper(joints[i - 1], joint)]));

/** The joint a fraction of the way from one joint to the next. */
export const between = (from, to, fraction) => from.map((value, i) => round(value + (to[i] - value) * fraction));

/** The turn, in degrees, that makes something drawn pointing up point from one joint to the next. */
export const heading = ([x1, y1], [x2, y2]) => round((Math.atan2(x2 - x1, y1 - y2) * 180) / Math.PI);

/** `draw(x, y, i)` at `count` points along an elliptic arc; angles in degrees, clockwise from the top. */
export function alongArc({ x = 0, y = 0, rx, ry = rx, from = 0, to = 360, count }, draw) {
  const steps = to - from === 360 ? count : count - 1;
  return join(times(count, (i) => {
    const angle = ((from + ((to - from) * i) / steps) * Math.PI) / 180;
    return draw(round(x + rx * Math.sin(angle)), round(y - ry * Math.cos(angle)), i);
  }));
}
