// The shelves that the tools wait on. The rooms stretch them sideways, so they have no ends.
import { ink, mix, palette, path, picture, rect, times, white } from '../art/index.mjs';

const { lilac, mint, sky, wood } = palette;
const [width, height] = [640, 170];

const gingham = (hue) => [
  rect(0, 12, width, height, mix(hue.pale, white, 0.6)),
  times(16, (i) => rect(i * 40 + 10, 12, 20, height, hue.light, { opacity: 0.2 })),
  times(4, (i) => rect(0, 42 + i * 40, width, 20, hue.light, { opacity: 0.2 })),
];

const tray = (name, hue) => picture(name, width, height,
  rect(0, 0, width, 12, ink, { opacity: 0.1 }),
  gingham(hue),
  times(20, (i) => path(`M${i * 32} 18a16 13 0 0 0 32 0Z`, hue.light)),
  rect(0, 5, width, 14, hue.base),
  rect(0, 5, width, 4, hue.light),
  rect(0, height - 26, width, 26, wood.light),
  rect(0, height - 11, width, 11, wood.base));

export default [tray('ui_xzl_1.png', mint), tray('ui_xzl_2.png', lilac), tray('ui_xzl_3.png', sky)];
