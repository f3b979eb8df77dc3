// How each of the five rooms is told apart, in the order of their numbers.
import { group, heart, icon, mirrored, outline, palette, path, roundRect, white } from '../art/index.mjs';

export const rooms = [
  { name: 'Clinic', hue: palette.mint, emblem: 'stethoscope' },
  { name: 'Kitchen', hue: palette.orange, emblem: 'baby-bottle' },
  { name: 'Diaper', hue: palette.pink, emblem: diaper },
  { name: 'Bath', hue: palette.sky, emblem: 'bathtub' },
  { name: 'Bedroom', hue: palette.lilac, emblem: 'first-quarter-moon-face' },
].map((room, i) => ({ ...room, number: i + 1 }));

function diaper(cx, cy, size) {
  const { sky, pink } = palette;
  return group({ x: cx, y: cy, scale: size / 100 },
    path('M-44-28H44V-4C44 18 22 36 0 36C-22 36-44 18-44-4Z', white, outline(sky.shade, 4)),
    mirrored(0, path('M-44-2C-26-2-16 14-16 33C-32 27-43 14-44-2Z', sky.light, outline(sky.shade, 4))),
    roundRect(-46, -32, 92, 16, 6, sky.base),
    mirrored(0, roundRect(-42, -22, 22, 12, 5, palette.yellow.base)),
    heart(0, 3, 12, pink.base));
}

export const roomEmblem = ({ emblem }, cx, cy, size) =>
  (typeof emblem === 'string' ? icon(emblem, cx, cy, size) : emblem(cx, cy, size));
