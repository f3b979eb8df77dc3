// The wardrobe's pictures: each item as worn and as a thumbnail, the grid's cell, and the buttons of the dressing room.
import { buttonPair, group, palette, panel, picture, roundButton, white } from '../../art/index.mjs';
import { at, bothSides } from '../../baby/shapes.mjs';
import { cut } from '../../baby/sheet.mjs';
import { hats } from './hats.mjs';
import { pants } from './pants.mjs';
import { socks } from './socks.mjs';
import { tops } from './tops.mjs';
import { toys } from './toys.mjs';

const CELL = 196;
const THUMBNAIL = 164;
const BUTTON = 88;

/** The game nudges some of the socks, by item number, so their boxes are nudged with them. */
const sockCorners = { 1: [133, 658], 2: [133, 656], 3: [133, 656], 6: [133, 656] };

// `box(number)` is the item's place on the sheet. `worn` puts a drawing on the baby, and `alone` shows it about the
// origin at the size of a thumbnail. The item at `emblem` stands for its category.
const categories = [
  {
    code: 'yf', name: 'clothes', items: tops, emblem: 1, hue: palette.yellow, box: () => [104, 332, 426, 340],
    alone: (item) => group({ scale: 0.42 }, at(0, -484, item)),
  },
  {
    code: 'kz', name: 'pants', items: pants, emblem: 0, hue: palette.pink, box: () => [80, 500, 474, 240],
    alone: (item) => group({ scale: 0.42 }, at(0, -606, item)),
  },
  {
    code: 'mz', name: 'hats', items: hats, emblem: 2, hue: palette.sky, box: () => [92, 0, 450, 270],
    alone: (item) => group({ scale: 0.385 }, at(0, -120, item)),
  },
  {
    code: 'wz', name: 'socks', items: socks, emblem: 6, hue: palette.mint, worn: bothSides,
    box: (number) => [...(sockCorners[number] ?? [132, 656]), 372, 150],
    alone: (item) => group({ scale: 0.64 }, bothSides(at(-58, -736, item))),
  },
  {
    code: 'wj', name: 'toys', items: toys, emblem: 2, hue: palette.lilac, box: () => [416, 168, 224, 260],
    worn: (item) => group({ x: 212, y: 286, rotate: 22 }, item),
    alone: (item) => group({ scale: 0.72, rotate: 12 }, at(0, -26, item)),
  },
];

function categoryPictures({ code, name, items, emblem, hue, box, worn = (item) => item, alone }) {
  const sign = alone(items[emblem]);
  return [
    items.map((item, i) => [
      cut(`hz_xzt_${code}_${code}_${i + 1}.png`, box(i + 1), worn(item)),
      picture(`hz_sl_${code}_${code}_${i + 1}.png`, THUMBNAIL, THUMBNAIL, at(THUMBNAIL / 2, THUMBNAIL / 2 - 3, alone(item))),
    ]),
    buttonPair(`ui_hz_${code}_1.png`, `ui_hz_${code}_2.png`, BUTTON, BUTTON, (pressed) =>
      roundButton(BUTTON, group({ scale: 0.42 }, sign), { hue: { ...hue, base: hue.light }, pressed, radius: 28 })),
    picture(`ui_js_${name}.png`, THUMBNAIL, THUMBNAIL, at(THUMBNAIL / 2, THUMBNAIL / 2, sign)),
  ];
}

export default [
  categories.map(categoryPictures),
  buttonPair('ui_xzk_1.png', 'ui_xzk_2.png', CELL, CELL, (pressed) => panel(CELL, CELL,
    { hue: pressed ? palette.yellow : palette.pink, fill: pressed ? white : palette.sky.pale, radius: 38, border: 12 })),
  buttonPair('ui_cancel_1.png', 'ui_cancel_2.png', BUTTON, BUTTON, (pressed) =>
    roundButton(BUTTON, 'replay', { hue: palette.orange, pressed })),
];
