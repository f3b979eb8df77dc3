// The feeding room's task icons, hint banners and shake hint.
import { caption, circle, drop, group, ink, palette, picture, roundRect, stroke, white } from '../../art/index.mjs';
import { boldArrow, keyCap, phone } from '../../kit/motion_hints.mjs';
import { babyHead, dragGesture, hand, hintBanner, rubGesture, tapGesture, taskIcon } from '../cards.mjs';
import { tissue } from '../tissues.mjs';
import { milk, wholeBottle } from './bottle.mjs';
import { placed } from './tools.mjs';

const { orange, red, sky, yellow } = palette;

const openBottle = (x, y, size) => wholeBottle(x, y, size, [], { capped: false });

const icons = [
  taskIcon('ui_tsbic_1.png', yellow, placed.jug(1, -1, 0.21)),
  taskIcon('ui_tsbic_2.png', yellow, placed.powderCan(-3, 9, 0.38), placed.spoon(10, -21, 0.3)),
  taskIcon('ui_tsbic_3.png', yellow, wholeBottle(-15, 34, 76, milk(), { rotate: 24 })),
];

const banners = [
  hintBanner('tsb_ws_1.png', yellow,
    placed.powderCan(-42, 34, 0.4), openBottle(38, 64, 104), placed.spoon(46, -42, 0.36),
    dragGesture([-44, -4], [-44, -44], [0, -40])),
  hintBanner('tsb_ws_2.png', yellow,
    openBottle(-46, 66, 78), drop(-46, -6, 7, sky.shade), placed.jug(-30, -38, 0.19, -100),
    phone(42, -22, 56, -32), stroke('M62-52Q48-66 30-60', red.base, 4), keyCap(34, 40, 46, 42, 'left')),
  hintBanner('tsb_ws_3.png', yellow,
    babyHead(-22, -26, 38, 'open'), wholeBottle(22, 54, 76, milk(), { rotate: -36 }),
    dragGesture([62, 50], [66, 8], [36, -6])),
  hintBanner('tsb_ws_4.png', yellow,
    babyHead(-14, -20, 44), placed.milkStain(-14, 14, 0.4), group({ x: 30, y: 14, scale: 0.55 }, tissue),
    hand(36, 16), rubGesture(-20, 50)),
];

const bubble = (shape) => [shape(0, 6, ink, { opacity: 0.16 }), shape(0, 0, white), shape(6, 0, yellow.base),
  shape(12, 0, yellow.pale)];

// Bounces over the bottle, which shows through its empty middle.
const shakeGesture = [
  boldArrow('M166 108V46', [166, 42], 0), boldArrow('M166 122V174', [166, 178], 180),
  stroke('M166 90V140', orange.shade, 24),
  bubble((inset, sink, fill, more) => circle(524, 106 + sink, 94 - inset, fill, more)),
  group({ opacity: 0.3 }, phone(508, 106, 108, -16)),
  phone(534, 106, 112, 14),
  stroke('M462 84Q454 106 462 128M588 82Q597 106 586 132', red.base, 6),
];

// The key that stands in for the shake, and beside it a tap on the bottle, which does as much.
const shakeWords = [
  bubble((inset, sink, fill, more) => roundRect(inset, inset + sink, 580 - 2 * inset, 112 - 2 * inset, 56, fill, more)),
  caption('Shake!', 130, 54, 58, { hue: orange }),
  keyCap(330, 57, 156, 60, 'Space'),
  wholeBottle(462, 104, 92, []),
  group({ x: 478, y: 66, scale: 1.15 }, tapGesture(0, 0)),
];

export default [icons, banners, picture('tip1.png', 630, 220, shakeGesture), picture('tip2.png', 580, 120, shakeWords)];
