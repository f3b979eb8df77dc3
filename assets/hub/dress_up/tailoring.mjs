// What the garments are sewn from. All of it is drawn in the baby rig's space, so that it fits her.
import { group, palette, polka, rect, stroke, times, white } from '../../art/index.mjs';
import { at, heading, join, limb, modelled, outside } from '../../baby/shapes.mjs';

export const linen = { base: white, shade: palette.grey.light, edge: palette.grey.base };

/** A palette hue as cloth, in its own strength or in a lighter one. */
export const cloth = (hue) => ({ base: hue.base, shade: hue.shade });
export const paleCloth = (hue) => ({ base: hue.light, shade: hue.base, edge: hue.shade });

export const rainbow = ['red', 'orange', 'yellow', 'mint', 'sky', 'lilac'].map((hue) => palette[hue].base);

/** A print of draw(x, y, index) all over the stretch of the sheet from `top` to `bottom`. */
export const print = ([top, bottom], pitch, draw) => at(-5 * pitch, top, polka(10 * pitch, bottom - top, pitch, draw));

/** Gently sagging stripes from `top` to `bottom`, which take the colours in turn. */
export const stripes = ([top, bottom], pitch, width, colours) => times(Math.ceil((bottom - top) / pitch), (i) =>
  stroke(`M-220 ${top + i * pitch - 14}q220 36 440 0`, colours[i % colours.length], width));

/** Trims: a rolled hem and a row of frills, each drawn across the origin to a given half-width. */
export const cuff = (colours) => (halfWidth) =>
  modelled(limb([-halfWidth, 0, 6], [halfWidth, 0, 6]), colours, { depth: 3 });

export const frill = (colours) => (halfWidth) =>
  modelled(limb(...times(5, (i) => [(i / 2 - 1) * halfWidth, i % 2 ? -4 : 0, 10])), colours, { depth: 3 });

/** A sleeve or a trouser leg over the joints, cut off at the last one and finished there by trim(halfWidth). */
export function tube(joints, colours, { trim, pattern = '', ease = 4 }) {
  const loose = joints.map(([x, y, radius]) => [x, y, radius + ease]);
  const [x, y, radius] = loose.at(-1);
  const atEnd = (...parts) => group({ x, y, rotate: heading(loose.at(-2), loose.at(-1)) }, parts);
  const offcut = atEnd(rect(-radius - 12, -radius - 14, 2 * radius + 24, radius + 14, 'inherit'));
  return join(outside(offcut, modelled(limb(...loose), colours, { pattern, depth: 7 })), atEnd(trim(radius - 2)));
}
