// The display scene's own pictures.
import { buttonPair, glow, palette, picture, roundButton, sparkle, white } from '../art/index.mjs';

export default [
  buttonPair('ui_share_1.png', 'ui_share_2.png', 112, 112, (pressed) =>
    roundButton(112, 'camera', { hue: palette.sky, pressed })),
  picture('ui_gy.png', 72, 72, glow(36, 36, 36, palette.yellow.light), sparkle(36, 36, 32, white)),
];
