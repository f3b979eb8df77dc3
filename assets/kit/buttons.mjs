// The buttons of the kit's own widgets, and those that several screens share.
import {
  button, buttonPair, caption, circle, group, icon, palette, picture, pillButton, polar, roundButton, star, times,
  white,
} from '../art/index.mjs';
import { gamePad, giftBox, paintPalette, roundButtons } from './props.mjs';

const { green, lilac, mint, orange, pink, red, sky, yellow } = palette;

export const pillButtons = (normalName, pressedName, width, height, options) =>
  buttonPair(normalName, pressedName, width, height, (pressed) => pillButton(width, height, { ...options, pressed }));

const miniGamesButtons = (folder) =>
  buttonPair(`${folder}pt_play4.png`, `${folder}pt_play5.png`, 164, 164, (pressed) => [
  group({ x: 18, y: 10 }, roundButton(128, group({ y: -4, scale: 0.82 }, gamePad()), { hue: lilac, pressed })),
  caption('Games', 82, 130, 34, { hue: lilac, halo: white }),
]);

const paintRing = times(12, (i) => circle(...polar(72, 72, 61, i * 30), 9, [red, yellow, green, sky][i % 4].base));

/** The promotion word arches over this button, a letter to a picture. */
const promotionButtons = buttonPair('ui_start.png', 'ui_start1.png', 180, 180, (pressed) => group({ x: 30, y: 34 },
  button(120, 120, [star(0, 3, 44, orange.shade), icon('teddy-bear', 0, 0, 76)], { hue: yellow, pressed })));

const promotionLetters = [...'PLAYTIME!'].map((letter, i) => picture(`Vombo/${i + 1}.png`, 32, 38,
  caption(letter, 16, 18, 28, { hue: [pink, orange, green, sky, lilac][i % 5] })));

const pagedPopupButtons = [
  roundButtons('ui_button_x.png', 'ui_button_x1.png', 80, 'close', red),
  roundButtons('ui_button_y.png', 'ui_button_y1.png', 80, 'left', sky),
  roundButtons('ui_button_r.png', 'ui_button_r1.png', 80, 'right', sky),
  roundButtons('ui_zan.png', 'ui_zan1.png', 80, 'left', mint),
  roundButtons('ui_yan.png', 'ui_yan1.png', 80, 'right', mint),
  picture('ui_button_gb.png', 80, 80, roundButton(80, 'down', { hue: red })),
];

export default [
  roundButtons('ui_fstd_qx_1.png', 'ui_fstd_qx_2.png', 84, 'close', red),
  roundButtons('ui_gift.png', 'ui_gift_1.png', 104, giftBox(), mint),
  roundButtons('ui_draw_button1.png', 'ui_draw_button2.png', 104, paintPalette(), pink),
  picture('ui_draw_button_bg.png', 144, 144, circle(72, 72, 72, white, { opacity: 0.85 }), paintRing),
  pillButtons('ui_skip_1.png', 'ui_skip_2.png', 150, 80, { label: 'Skip', symbol: 'skip', hue: orange, radius: 30 }),
  pillButtons('ui_next_1.png', 'ui_next_2.png', 150, 80, { label: 'Next', symbol: 'play', radius: 30 }),
  // Round, so that it stands between the feet of the baby on show.
  roundButtons('ui_done_1.png', 'ui_done_2.png', 104, 'home', green),
  ['', 'MiniGames/UICommon/'].map(miniGamesButtons),
  promotionButtons,
  promotionLetters,
  pagedPopupButtons,
];
