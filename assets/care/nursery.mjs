// The sunny room where the baby is fed and changed.
import { bunting, flower, palette, picture, white } from '../art/index.mjs';
import { curtainedWindow, floor, rug, wall, wallPicture, wallShelf } from './scenery.mjs';

const { mint, peach, pink, sky, yellow } = palette;

export default [
  picture('ui_bg_4.jpg', 640, 960,
    wall(peach, 440, (x, y) => flower(x, y, 9, white, yellow.light)),
    floor(440, 960),
    rug(320, 760, 380, 230, pink),
    curtainedWindow(236, 196, mint),
    wallShelf(456, 214, ['teddy-bear', 'duck'], 56),
    wallPicture(50, 200, sky, 'rainbow', 70),
    wallPicture(592, 200, pink, 'tulip', 70),
    bunting(-10, 650, 62, { count: 14, size: 32, sag: 20 })),
];
