// The offer of the next level, and the celebration when it is bought.
import {
  button, buttonPair, caption, circle, cutOut, glow, outline, palette, picture, polar, roundRect, sparkle, star,
  sunburst, text, times, white,
} from '../art/index.mjs';
import { ribbon, spotlight } from './dialogs.mjs';
import { rooms } from './rooms.mjs';

const { cream, green, lilac, orange, pink, sky, wood, yellow } = palette;

/** Rays that thin out towards their tips. */
export function rays(size, colour) {
  const r = size / 2;
  const fade = times(24, (i) =>
    circle(r, r, r * (1.08 - i / 96), 'none', { ...outline('#000', r * (0.2 + i / 48)), opacity: 0.2 }));
  return [cutOut([fade, circle(r, r, r * 1.2, 'none', outline('#000', r * 0.44))], sunburst(r, r, r, colour, 14)),
    glow(r, r, r * 0.6, colour)];
}

const offer = [
  picture('ui_tck_6.png', 500, 110, roundRect(12, 6, 476, 98, 49, lilac.light)),
  picture('ui_djt.png', 100, 44, caption('Level', 44, 22, 32, { hue: lilac })),
  rooms.map(({ number }) =>
    picture(`ui_djt_${number}.png`, 72, 92,
      caption(number, 36, 44, 84, { fill: yellow.base, hue: orange, halo: white }))),
  picture('ui_wz_3.png', 440, 50, text('Open a new room!', 220, 25, 40, wood.deep)),
  picture('ui_tck_7.png', 400, 212, roundRect(2, 2, 396, 208, 34, white, outline(cream.shade, 4)),
    spotlight(200, 86, 76),
    sparkle(76, 70, 20, yellow.base), sparkle(322, 104, 22, yellow.base), sparkle(306, 46, 12, pink.base)),
  rooms.slice(1).map(({ number, name, hue }) =>
    picture(`ui_undwz_${number}.png`, 260, 60, caption(name, 130, 34, 40, { hue, halo: white }))),
  buttonPair('ui_levelup_1.png', 'ui_levelup_2.png', 350, 170, (pressed) =>
    button(350, 170, roundRect(-92, -50, 200, 56, 28, green.pale), { hue: green, pressed, radius: 56 })),
  picture('ui_levelup.png', 220, 44, caption('Level up', 110, 19, 36, { hue: green })),
];

const celebration = [
  picture('level.png', 560, 190, ribbon(280, 124, 560, 128, pink, 'Level up!'),
    star(280, 38, 36, yellow.base), star(206, 48, 24, yellow.base), star(354, 48, 24, yellow.base)),
  picture('guang.png', 640, 640, rays(640, yellow.light),
    times(10, (i) => star(...polar(320, 320, i % 2 ? 170 : 240, i * 36), 20, [pink, sky][i % 2].base))),
];

export default [offer, celebration];
