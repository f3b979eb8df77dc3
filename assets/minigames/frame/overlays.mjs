// What is shown over a game: the count-down, the tap to start, the bar's figures, game over and the result.
import {
  bunting, buttonPair, caption, circle, clip, coin, digitSet, ellipse, group, groundShadow, icon, outline, palette,
  panel, picture, pillButton, roundRect, sparkle, star, sunburst, text, times, white,
} from '../../art/index.mjs';
import { alarmClock, common, hand } from '../game_art.mjs';

const { green, lilac, mint, orange, pink, sky, wood, yellow } = palette;

// All four share a size: each is shown in the rectangle of the first.
const beats = [['daojishi_3', '3', pink], ['daojishi_2', '2', orange], ['daojishi_1', '1', sky], ['GO', 'GO!', green]];
const countDown = beats.map(([name, words, hue]) => picture(common(`${name}.png`), 420, 340,
  caption(words, 210, 164, 310, { hue, fill: hue.base, halo: white, maxWidth: 410 })));

const tapToStart = [false, true].map((down, i) => picture(common(`shouzhi${i + 1}.png`), 360, 400,
  circle(140, 110, down ? 72 : 58, 'none', { ...outline(white, 8), opacity: 0.6 }),
  circle(140, 110, down ? 44 : 34, yellow.light, { opacity: 0.85 }),
  hand(140, down ? 104 : 112, { scale: down ? 1.3 : 1.34 }),
  caption('Tap to start', 180, 366, 52, { hue: sky })));

const barFigures = [
  picture(common('clock.png'), 84, 84, alarmClock(46, 37, 34)),
  times(10, (digit) => picture(common(`time_${digit}.png`), 32, 56,
    caption(digit, 16, 23, 43, { hue: orange, fill: yellow.light }))),
  picture(common('sc.png'), 120, 60, text('Score', 60, 17, 36, wood.deep)),
];

const gameOver = [
  picture(common('newpannel.png'), 520, 460, panel(520, 460),
    [[78, 320, 30], [442, 320, 30], [112, 384, 16], [408, 384, 16]].map(([x, y, r]) => star(x, y, r, yellow.base))),
  picture(common('gameOver.png'), 460, 110, caption('Game over', 230, 58, 80, { hue: pink, maxWidth: 440 })),
  picture(common('newzi.png'), 440, 90, text('Well played!', 250, 48, 46, wood.deep),
    icon('clapping-hands', 76, 46, 72)),
  buttonPair(common('ok1.png'), common('ok2.png'), 240, 120,
    (pressed) => pillButton(240, 120, { label: 'OK', symbol: 'tick', hue: green, pressed })),
];

/** Laid out from the heights at which the result panel puts its two scores and the coins won. */
const resultPanel = picture(common('gfbar.png'), 500, 680,
  panel(500, 680, { hue: mint }),
  clip(roundRect(18, 18, 464, 636, 26, '#000'),
    sunburst(250, 610, 300, yellow.pale, 16), bunting(10, 490, 22, { sag: 14, count: 9, size: 36 })),
  [[80, sky, 'glowing-star'], [196, lilac, 'crown']].map(([y, hue, sign]) =>
    [roundRect(50, y + 2, 400, 108, 30, hue.pale), icon(sign, 102, y + 56, 66)]),
  roundRect(130, 328, 240, 104, 52, white, outline(yellow.base, 6)),
  groundShadow(250, 632, 150, 14), icon('trophy', 250, 548, 180),
  [[138, 606], [106, 612], [362, 606], [394, 612]].map(([x, y]) => coin(x, y, 24)),
  [[110, 490, 20], [392, 474, 24], [424, 540, 13], [76, 548, 12]].map(([x, y, r]) => sparkle(x, y, r, yellow.shade)));

function spinningCoin(frame) {
  const width = Math.max(0.16, Math.abs(Math.cos((frame * Math.PI) / 8)));
  const edge = frame < 4 ? 4 : -4;
  return [
    width < 1 && ellipse(38 + edge, 38, 33 * width, 33, orange.deep),
    group({ x: 38, y: 38, scale: [width, 1] }, coin(0, 0, 33)),
  ];
}

const result = [
  resultPanel,
  picture(common('hs.png'), 120, 60, text('Best', 60, 17, 36, wood.deep)),
  times(8, (frame) => picture(common(`jb0${frame + 1}.png`), 76, 76, spinningCoin(frame))),
  digitSet((digit) => common(`hs_${digit}.png`), 48, 68, { hue: orange, fill: yellow.light }),
];

export default [countDown, tapToStart, barFigures, gameOver, result];
