// Small objects that several of the shared pictures show. Each is drawn about 0, 0, some 100 pixels across.
import {
  buttonPair, circle, ellipse, group, mirrored, outline, palette, path, rect, roundButton, roundRect, stroke, white,
} from '../art/index.mjs';

const { blue, grey, lilac, mint, pink, red, sky, yellow } = palette;

export const padlock = () => [
  stroke('M-22-4V-22A22 22 0 0 1 22-22V-4', white, 24),
  roundRect(-44, -15, 88, 70, 20, white),
  stroke('M-22-4V-22A22 22 0 0 1 22-22V-4', grey.shade, 13),
  roundRect(-38, -9, 76, 58, 15, yellow.shade),
  roundRect(-38, -9, 76, 50, 15, yellow.base),
  circle(0, 11, 9, yellow.deep),
  roundRect(-4, 12, 8, 19, 4, yellow.deep),
];

export const giftBox = () => [
  roundRect(-36, -8, 72, 52, 8, red.base),
  rect(-36, -8, 72, 13, red.shade),
  roundRect(-43, -22, 86, 21, 7, red.base),
  rect(-8, -22, 16, 66, yellow.base),
  rect(-8, -1, 16, 6, yellow.shade),
  mirrored(0, ellipse(-21, -27, 17, 11, 'none', { ...outline(yellow.base, 8), transform: 'rotate(22)' })),
  circle(0, -25, 8, yellow.shade),
];

export const gamePad = () => [
  path('M-26-28H26Q44-28 49-2L52 18Q53 34 39 34Q30 34 20 18H-20Q-30 34-39 34Q-53 34-52 18L-49-2Q-44-28-26-28Z', white),
  stroke('M-35-4H-15M-25-14V6', blue.shade, 8),
  [[25, -14, pink], [35, -4, yellow], [25, 6, mint], [15, -4, sky]].map(([x, y, hue]) => circle(x, y, 5.5, hue.shade)),
];

/** It lies across the palette, its tip in the middle. */
function paintBrush() {
  const handle = 'M20 8L56 40Q62 50 52 52L10 19Z';
  const tip = 'M-8-8Q14-8 21 7L9 20Q-6 12-8-8Z';
  return [
    [handle, tip].map((shape) => path(shape, white, outline(white, 9))),
    path(handle, yellow.shade),
    path(tip, sky.deep),
  ];
}

export const paintPalette = () => [
  path('M0-42C30-42 50-22 48 0C46 18 28 10 22 18C16 26 24 42 2 42C-28 42-48 24-48 0C-48-24-26-42 0-42Z', white),
  [[-28, 6, red], [-22, -18, yellow], [2, -26, mint], [26, -15, sky], [-6, 24, lilac]]
    .map(([x, y, hue]) => circle(x, y, 9.5, hue.shade)),
  paintBrush(),
];

/** A thick arrow with a white rim, pointing up. */
export function fatArrow(hue) {
  const shape = 'M0-42L36-2H16V42H-16V-2H-36Z';
  return [
    path(shape, white, outline(white, 16)),
    path(shape, hue.shade, outline(hue.shade, 7)),
    path('M0-42L-36-2H-16V42H0Z', hue.base, outline(hue.base, 7)),
  ];
}

/** Both pictures of a round button. `face` is a symbol's name or one of the props above. */
export function roundButtons(normalName, pressedName, size, face, hue) {
  const drawing = typeof face === 'string' ? face : group({ scale: size / 160 }, face);
  return buttonPair(normalName, pressedName, size, size, (pressed) => roundButton(size, drawing, { hue, pressed }));
}
