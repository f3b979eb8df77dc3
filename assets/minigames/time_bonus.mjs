// The sign that seconds were won or lost.
import { caption, group, palette, white } from '../art/index.mjs';
import { alarmClock } from './game_art.mjs';

/** Fits 140 × 64 about its centre. */
export function timeBonus(x, y, seconds) {
  const hue = seconds > 0 ? palette.green : palette.red;
  return group({ x, y }, alarmClock(-41, 0, 29, hue),
    caption(`${seconds > 0 ? '+' : '–'}${Math.abs(seconds)}`, 26, -1, 52, { hue, fill: hue.light, halo: white }));
}
