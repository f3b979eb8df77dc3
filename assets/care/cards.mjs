// The small pictures that explain a task: its icon, and the banner that shows its gesture.
import {
  circle, clip, group, ink, outline, palette, path, picture, roundRect, softPolygon, stroke, white,
} from '../art/index.mjs';
import { ANYONE, babyHead as rigHead, lyingBaby } from '../baby/index.mjs';

const { cream, peach, red } = palette;

/** A picture of a drawing that is made about 0, 0. */
export const centred = (name, width, height, ...drawing) =>
  picture(name, width, height, group({ x: width / 2, y: height / 2 }, drawing));

/**
 * A task's picture in the book, the tally and the coin dialog. `drawing` fills about -36 to 36 around 0, 0. The
 * disc leaves a margin, so that the tally's number beside it stays clear.
 */
export const taskIcon = (name, hue, ...drawing) => picture(name, 96, 96,
  group({ x: 48, y: 48, scale: 0.8 }, circle(0, 0, 45, hue.light), circle(0, 0, 41, hue.pale), drawing));

/**
 * Shown at the top right while a tool is held. `drawing` is about 0, 0 and is cut off at ±76 across and ±68 down.
 * The empty rows on top keep the card clear of the Skip button.
 */
export const hintBanner = (name, hue, ...drawing) => picture(name, 180, 200,
  roundRect(2, 39, 174, 158, 36, ink, { opacity: 0.16 }),
  roundRect(2, 34, 174, 158, 36, white),
  roundRect(7, 39, 164, 148, 31, hue.base),
  roundRect(13, 45, 152, 136, 25, cream.pale),
  clip(roundRect(13, 45, 152, 136, 25, white), group({ x: 89, y: 113 }, drawing)));

/** A small pointing hand with its fingertip on x, y. */
export function hand(x, y, rotate = -25) {
  const shape = 'M-6 6A6 6 0 0 1 6 6V20Q12 17 15 22Q21 20 23 26Q30 25 30 32V42Q30 56 16 56H6Q-2 56-7 49L-17 35'
    + 'Q-20 29-15 27Q-11 26-6 33Z';
  return group({ x, y, rotate, scale: 0.85 }, path(shape, white, outline(peach.deep, 3)));
}

function arrowHead([x, y], [fromX, fromY]) {
  const rotate = (Math.atan2(y - fromY, x - fromX) * 180) / Math.PI;
  return group({ x, y, rotate }, softPolygon([[-5, -7], [6, 0], [-5, 7]], 2.5, red.base));
}

/** A dotted arrow between two [x, y] points, bent towards a third. */
export const dragGesture = (from, bend, to) =>
  [stroke(`M${from}Q${bend} ${to}`, red.base, 5.5, { strokeDasharray: '1 9' }), arrowHead(to, bend)];

/** A two-headed arrow: to and fro. */
export const rubGesture = (x, y, reach = 22) => [
  stroke(`M${x - reach} ${y}H${x + reach}`, red.base, 5),
  [-reach, reach].map((side) => arrowHead([x + side, y], [x, y])),
];

/** A hand that presses on x, y. */
export const tapGesture = (x, y) => [
  circle(x, y, 11, 'none', outline(red.base, 4)),
  circle(x, y, 20, 'none', { ...outline(red.base, 3), opacity: 0.5 }),
  hand(x, y),
];

const faces = { happy: 'open', asleep: 'closed', open: 'hungry', sad: 'sad' };
// A banner stands for whichever child is in the room.
const bannerLook = ANYONE;

/** The banners' baby, a head of radius `r`. `mood` is happy, asleep, open (its mouth, at 0.55 r down) or sad. */
export const babyHead = (x, y, r, mood = 'happy') =>
  group({ x, y: y - r * 0.04, scale: r / 142 }, rigHead(bannerLook, faces[mood]));

/** The whole baby about its chest, 130 high at scale 1: the head at -38, the diaper at 26. */
export const babyFigure = (x, y, scale = 1, mood = 'happy') => group({ x, y, scale: scale * 0.18 },
  group({ x: -317, y: -436 }, lyingBaby(bannerLook, faces[mood], { withShadow: false })));
