// Panels and buttons. Each fills the box from 0, 0 to its width and height.
import { picture } from '../pack/entries.mjs';
import { caption, textWidth } from './lettering.mjs';
import { ink, mix, palette, white } from './palette.mjs';
import { group, markup, outline, roundRect, stroke } from './svg.mjs';
import { symbol } from './symbols.mjs';

/** A cream card in a stitched, coloured frame. */
export function panel(width, height,
  { hue = palette.pink, fill = palette.cream.light, radius = 44, border = 18 } = {}) {
  const lip = Math.round(border * 0.45);
  const inset = (by, colour, more) =>
    roundRect(by, by, width - 2 * by, height - lip - 2 * by, Math.max(4, radius - by), colour, more);
  return markup([
    roundRect(0, lip, width, height - lip, radius, hue.shade),
    inset(0, hue.base),
    border >= 12 && inset(border / 2, 'none', { ...outline(hue.pale, 2.5), strokeDasharray: '9 10' }),
    inset(border, fill),
  ]);
}

/** A white-rimmed button that sinks and darkens when pressed. `face` is drawn about 0, 0, the middle of its top. */
export function button(width, height, face, { hue = palette.pink, pressed = false, radius = Infinity } = {}) {
  const side = Math.min(width, height);
  const [rim, lip] = [Math.max(3, side * 0.055), side * 0.07];
  const slab = (inset, top, bottom, fill, more) => roundRect(
    inset, inset + top, width - 2 * inset, height - 2 * inset - top - bottom, radius - inset, fill, more);
  const [shadow, sink] = [side * 0.035, pressed ? lip : 0];
  const [corner, gleam] = [Math.min(radius, side / 2), rim + side * 0.085];
  const reach = corner - gleam;
  return markup([
    slab(1, shadow, 0, ink, { opacity: 0.16 }),
    slab(1, 0, shadow, white),
    slab(rim, 0, shadow, pressed ? hue.deep : hue.shade),
    slab(rim, sink, shadow + lip - sink, pressed ? mix(hue.base, hue.shade, 0.8) : hue.base),
    !pressed && reach > 0 && stroke(`M${corner - reach * 0.92} ${corner - reach * 0.42}`
      + `A${reach} ${reach} 0 0 1 ${corner - reach * 0.45} ${corner - reach * 0.9}`, white, side * 0.045,
      { opacity: 0.6 }),
    group({ x: width / 2, y: (height - shadow - lip) / 2 + sink }, face),
  ]);
}

const embossed = (name, x, size, hue) => [symbol(name, x, size * 0.06, size, hue.shade), symbol(name, x, 0, size)];

/** `face` is a symbol's name, or a drawing about 0, 0. */
export function roundButton(size, face, { hue = palette.pink, ...options } = {}) {
  const drawing = /^\w+$/.test(face) ? embossed(face, 0, size * 0.5, hue) : face;
  return button(size, size, drawing, { hue, ...options });
}

/** A wide button with a `label`, a `symbol`, or both side by side. */
export function pillButton(width, height, { label = '', symbol: sign, hue = palette.green, ...options } = {}) {
  const signSize = sign ? height * 0.48 : 0;
  const gap = sign && label ? height * 0.14 : 0;
  const room = width - height * 0.6 - signSize - gap;
  const labelWidth = label ? Math.min(room, textWidth(label, height * 0.48) * 1.06 + height * 0.14) : 0;
  const left = -(signSize + gap + labelWidth) / 2;
  return button(width, height, [
    sign ? embossed(sign, left + signSize / 2, signSize, hue) : [],
    label ? caption(label, -left - labelWidth / 2, 0, height * 0.48, { hue, maxWidth: room }) : [],
  ], { hue, ...options });
}

/** A button's two pictures, from draw(pressed). */
export const buttonPair = (normalName, pressedName, width, height, draw) =>
  [picture(normalName, width, height, draw(false)), picture(pressedName, width, height, draw(true))];
