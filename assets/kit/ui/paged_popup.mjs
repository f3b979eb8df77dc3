// The paged pop-up's close buttons and page arrows.
import { buttonPair, palette, picture, roundButton } from '../../art/index.mjs';

const { lilac, red, sky } = palette;

const pair = (name, size, face, hue) =>
  buttonPair(`${name}.png`, `${name}1.png`, size, size, (pressed) => roundButton(size, face, { hue, pressed }));

export default [
  pair('ui_button_x', 80, 'close', red),
  picture('ui_button_gb.png', 96, 96, roundButton(96, 'close', { hue: red })),
  pair('ui_button_y', 74, 'left', sky),
  pair('ui_button_r', 74, 'right', sky),
  pair('ui_zan', 88, 'left', lilac),
  pair('ui_yan', 88, 'right', lilac),
];
