// The sunny room where the baby is fed and changed.
import { bunting, flower, group, palette, picture, white } from '../art/index.mjs';
import { curtainedWindow, floor, rug, wall, wallShelf } from './scenery.mjs';

const { mint, peach, pink, yellow } = palette;

export default [
  picture('ui_bg_4.jpg', 640, 960,
    wall(peach, 440, (x, y) => flower(x, y, 9, white, yellow.light)),
    floor(440, 960),
    rug(320, 760, 380, 230, pink),
    group({ x: 318, y: 184, scale: 0.82 }, curtainedWindow(0, 0, mint)),
    wallShelf(482, 214, ['teddy-bear', 'baby-chick'], 42),
    bunting(-10, 650, 62, { count: 14, size: 32, sag: 20 })),
];
