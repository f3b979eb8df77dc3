// The hall's top bar, the rooms' tool bar, and the digits that go in them.
import {
  button, buttonPair, caption, circle, coin, digitSet, glow, group, palette, picture, roundButton, roundRect, star,
  symbol, text, times, white,
} from '../art/index.mjs';
import { roundButtons } from '../kit/props.mjs';
import { valance } from '../kit/strips.mjs';

const { cream, green, lilac, sky, wood, yellow } = palette;

const counter = (width, height) => [
  roundRect(0, 0, width, height, 28, white),
  roundRect(4, 4, width - 8, height - 8, 24, wood.light),
  roundRect(4, 9, width - 8, height - 13, 24, cream.base),
];

/** The picture is larger than the button, to give small fingers more to hit. */
const addCoinsButtons = (normalName, pressedName) => buttonPair(normalName, pressedName, 68, 84, (pressed) =>
  group({ x: 3, y: 13 }, roundButton(62, 'plus', { hue: green, pressed })));

const levelUpButtons = buttonPair('ui_fstd_an_2.png', 'ui_fstd_an_4.png', 116, 84, (pressed) => [
  group({ y: 8 }, button(116, 68, [], { hue: green, pressed, radius: 24 })),
  circle(14, 14, 14, white),
  symbol('up', 14, 14, 21, green.shade),
]);

/** They are shown small and on cream, so they are dark and have no rim. `narrow` squeezes each figure across. */
const darkDigits = (nameOf, width, narrow = 1) => times(10, (digit) => picture(nameOf(digit), width, 46,
  group({ x: width / 2, scale: [narrow, 1] }, text(digit, 0, 23, 52, wood.deep))));

export default [
  picture('ui_fstd.png', 640, 112, valance(112, sky)),
  picture('ui_fstd_1.png', 216, 72, counter(216, 72)),
  picture('ui_fstd_gold.png', 48, 48, coin(24, 24, 23)),
  picture('ui_fstd_yd.png', 100, 100, glow(50, 50, 50, white)),
  roundButtons('ui_fstd_left_1.png', 'ui_fstd_left_2.png', 80, 'left', sky),
  roundButtons('ui_fstd_right_1.png', 'ui_fstd_right_2.png', 80, 'play', green),
  addCoinsButtons('ui_fstd_an_1.png', 'ui_fstd_an.png'),
  levelUpButtons,
  picture('ui_wz_1.png', 80, 30, caption('Level', 40, 15, 24, { hue: lilac })),
  picture('level_max.png', 200, 60, caption('Top level', 100, 30, 29, { hue: lilac }),
    [20, 180].map((x) => star(x, 30, 15, yellow.shade))),

  picture('ui_jbl_1.png', 228, 72, counter(228, 72)),
  picture('ui_jbl_4.png', 50, 50, coin(25, 25, 24)),
  addCoinsButtons('ui_jbl_2.png', 'ui_jbl_3.png'),

  darkDigits((digit) => `ui_fstd_lvsz_${digit + 1}.png`, 32),
  // The tally sets each value right of the tool's picture and left of a coin, in little room: the figures are
  // narrow and stand apart, so that they end short of both.
  darkDigits((digit) => `ui_fstd_sz_${digit}.png`, 36, 0.74),
  digitSet((digit) => `ui_jbl_t_${digit}.png`, 24, 32, { hue: green }),
];
