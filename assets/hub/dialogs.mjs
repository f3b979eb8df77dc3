// The coin dialogs, the congratulations and the tally.
import {
  button, buttonPair, caption, circle, clip, coin, group, icon, line, mirrored, outline, palette, panel, picture,
  roundRect, softPolygon, sparkle, star, sunburst, symbol, text, white,
} from '../art/index.mjs';
import { pillButtons } from '../kit/buttons.mjs';
import { tick } from '../kit/prompts.mjs';
import { gamePad } from '../kit/props.mjs';

const { cream, green, lilac, mint, orange, pink, sky, wood, yellow } = palette;

/** A banner with forked tails, centred on cx, cy. */
export function ribbon(cx, cy, width, height, hue, words) {
  const [edge, half] = [width / 2 - 4, height / 2];
  const tail = [[edge - 60, 16 - half], [edge, 16 - half], [edge - 16, 6], [edge, half - 4], [edge - 60, half - 4]];
  return group({ x: cx, y: cy },
    mirrored(0, softPolygon(tail, 4, hue.shade)),
    roundRect(34 - edge, -half, 2 * edge - 68, height - 10, 16, hue.base),
    words ? caption(words, 0, -5, height * 0.54, { hue, maxWidth: width - 96 }) : []);
}

export const spotlight = (cx, cy, r, hue = yellow) =>
  [circle(cx, cy, r, hue.light), clip(circle(cx, cy, r, white), sunburst(cx, cy, r * 1.1, hue.pale))];

/** Centred on the title line, and reaching down to light up the thing on sale. */
const offerTitle = (name, words) =>
  picture(name, 400, 452, ribbon(200, 232, 400, 76, sky, words), spotlight(200, 372, 78),
  sparkle(92, 340, 16, yellow.base), sparkle(310, 396, 20, yellow.base), sparkle(300, 318, 11, pink.base));

const playForCoins = (cx, cy) => group({ x: cx, y: cy },
  circle(-125, 0, 58, lilac.base), group({ x: -125, scale: 0.85 }, gamePad()),
  symbol('right', -12, 0, 56, green.base),
  coin(84, 20, 34), coin(146, 20, 34), coin(115, -22, 36), sparkle(168, -36, 15, yellow.shade));

const playButtons = (normalName, pressedName, width, height) =>
  buttonPair(normalName, pressedName, width, height, (pressed) => button(width, height, [
    group({ x: -width * 0.24, scale: height / 150 }, gamePad()),
    caption('Play', width * 0.14, 0, height * 0.48, { hue: green }),
  ], { hue: green, pressed }));

const coinDialogs = [
  picture('ui_tck_2.png', 520, 520, panel(520, 520)),
  picture('ui_tips.png', 400, 76, ribbon(200, 38, 400, 76, orange, 'More coins needed')),
  picture('uk_zi.png', 440, 240, playForCoins(220, 90), text('Play games to win some!', 220, 200, 34, wood.deep)),
  playButtons('uk_fc1.png', 'uk_fc2.png', 290, 104),
  offerTitle('ui_untt.png', 'Unlock this?'),
  ['Pants', 'Hats', 'Socks', 'Toys', 'Clothes'].map((kind, i) => offerTitle(`ui_wz_${i + 4}.png`, `Unlock ${kind}?`)),
  pillButtons('ui_un_1.png', 'ui_un_2.png', 290, 100, { label: 'Unlock', symbol: 'tick' }),

  picture('ui_fc_db.png', 520, 540, panel(520, 496, { hue: mint })),
  picture('ui_fc_bt.png', 380, 80, ribbon(190, 40, 380, 80, orange, 'Win coins!')),
  picture('ui_fc_wz.png', 440, 220, playForCoins(220, 104), text('Every game pays coins', 220, 198, 32, wood.deep)),
  playButtons('ui_fc_an_1.png', 'ui_fc_an_2.png', 320, 120),
];

const congratulations = [
  picture('ui_nextwz.png', 440, 340, spotlight(220, 196, 108), icon('trophy', 220, 200, 150),
    ribbon(220, 40, 400, 80, sky, 'Well done!'), icon('party-popper', 56, 236, 92),
    icon('party-popper', 384, 236, 92, { flip: true }), star(66, 132, 22, yellow.base),
    star(374, 132, 22, yellow.base)),
  picture('ui_skipwz.png', 440, 340, spotlight(220, 196, 108, sky), icon('house-with-garden', 220, 188, 150),
    ribbon(220, 40, 400, 80, sky, 'Leave already?'), icon('waving-hand', 62, 210, 88),
    symbol('question', 378, 206, 84, pink.base)),
  pillButtons('ui_un_3.png', 'ui_un_4.png', 250, 100, { label: 'Yes', symbol: 'tick' }),
  pillButtons('ui_done_3.png', 'ui_done_4.png', 250, 100, { label: 'OK', symbol: 'tick' }),
];

const tally = [
  picture('ui_tck_1.png', 566, 690, panel(566, 690)),
  picture('ui_tck_4.png', 228, 100, roundRect(2, 2, 224, 96, 22, white, outline(cream.shade, 3))),
  picture('ui_fstd_yt.png', 48, 48, roundRect(3, 3, 42, 42, 12, mint.pale, outline(mint.base, 4))),
  picture('duihao.png', 60, 60, tick(60)),
  picture('ui_jskd.png', 506, 116,
    [4, 112].map((y) => line(14, y, 492, y, pink.light, 4, { strokeDasharray: '2 12' }))),
  picture('ui_tck_5.png', 440, 72, roundRect(0, 0, 440, 72, 36, yellow.light)),
  picture('ui_wz_2.png', 250, 56, caption('You earned', 125, 28, 42, { hue: orange })),
];

export default [coinDialogs, congratulations, tally];
