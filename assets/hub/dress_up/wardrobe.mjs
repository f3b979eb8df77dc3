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

// `box(number)` is an item's place on the sheet; `worn` puts its drawing on the baby and `alone` arranges it for a
// thumbnail. `view` is the [middle y, scale] of the thumbnails, and `views` has the exceptions by item number.
// The item at index `emblem` stands for its category.
const categories = [
  {
    code: 'yf', name: 'clothes', items: tops, emblem: 0, hue: palette.yellow, box: () => [104, 332, 426, 340],
    view: [458, 0.43], views: { 1: [458, 0.56], 2: [510, 0.42], 5: [510, 0.42] },
  },
  {
    code: 'kz', name: 'pants', items: pants, emblem: 0, hue: palette.pink, box: () => [80, 500, 474, 240],
    view: [612, 0.45], views: { 2: [594, 0.42], 3: [590, 0.5], 5: [590, 0.5], 7: [590, 0.45] },
  },
  {
    code: 'mz', name: 'hats', items: hats, emblem: 5, hue: palette.sky, box: () => [92, 0, 450, 270],
    view: [112, 0.48], views: { 2: [90, 0.7], 3: [120, 0.385], 4: [130, 0.43], 5: [112, 0.39], 7: [130, 0.37] },
  },
  {
    code: 'wz', name: 'socks', items: socks, emblem: 7, hue: palette.mint, worn: bothSides,
    box: (number) => [...(sockCorners[number] ?? [132, 656]), 372, 150],
    alone: (item) => bothSides(at(-60, 0, item)), view: [740, 0.63],
  },
  {
    code: 'wj', name: 'toys', items: toys, emblem: 2, hue: palette.lilac, box: () => [416, 168, 224, 260],
    worn: (item) => group({ x: 212, y: 286, rotate: 22 }, item),
    alone: (item) => group({ rotate: 12 }, item),
    view: [30, 0.72], views: { 2: [18, 0.72], 3: [38, 0.8], 6: [54, 0.9], 7: [50, 0.98] },
  },
];

function categoryPictures({ code, name, items, emblem, hue, box, worn = String, alone = String, view, views = {} }) {
  const thumbnail = (i) => {
    const [middleY, scale] = views[i + 1] ?? view;
    return group({ scale }, at(0, -middleY, alone(items[i])));
  };
  const sign = thumbnail(emblem);
  return [
    items.map((item, i) => [
      cut(`hz_xzt_${code}_${code}_${i + 1}.png`, box(i + 1), worn(item)),
      picture(`hz_sl_${code}_${code}_${i + 1}.png`, THUMBNAIL, THUMBNAIL,
        at(THUMBNAIL / 2, THUMBNAIL / 2 - 3, thumbnail(i))),
    ]),
    buttonPair(`ui_hz_${code}_1.png`, `ui_hz_${code}_2.png`, BUTTON, BUTTON, (pressed) =>
      roundButton(BUTTON, group({ scale: 0.42 }, sign), { hue: { ...hue, base: hue.light }, pressed, radius: 28 })),
    picture(`ui_js_${name}.png`, THUMBNAIL, THUMBNAIL, at(THUMBNAIL / 2, THUMBNAIL / 2, sign)),
  ];
}

const restingCell = { hue: palette.pink, fill: palette.sky.pale };
const pressedCell = { hue: palette.yellow, fill: white };

export default [
  categories.map(categoryPictures),
  buttonPair('ui_xzk_1.png', 'ui_xzk_2.png', CELL, CELL, (pressed) => panel(CELL, CELL,
    { ...(pressed ? pressedCell : restingCell), radius: 38, border: 12 })),
  // The game tucks this picture's top under Next, so the button keeps a margin.
  buttonPair('ui_cancel_1.png', 'ui_cancel_2.png', BUTTON + 8, BUTTON + 48, (pressed) =>
    at(0, 24, roundButton(BUTTON, 'replay', { hue: palette.orange, pressed }))),
];
