// The three examination tools, on the tray and in the hand. The part that touches the baby lies at the sprite's anchor.
import {
  circle, group, heart, line, mirrored, palette, picture, roundRect, stroke, times, white,
} from '../../art/index.mjs';

const { blue, green, grey, lilac, mint, night, red, sky, yellow } = palette;

/** A rubber tube with a shaded rim. */
const tube = (d, hue, width) => [stroke(d, hue.shade, width), stroke(d, hue.base, width * 0.55)];

export const chestPiece = (x, y, r) => group({ x, y, scale: r / 30 },
  circle(0, 0, 30, grey.shade), circle(0, -1, 27, grey.light), circle(0, -1, 20, white), heart(0, 0, 13, red.base));

/** The metal fork and its ear tips, standing on 0, 0. */
const earPieces = mirrored(0,
  stroke('M-30-44C-36-70-34-92-14-98', grey.shade, 7),
  tube('M0 0C-18 0-26-20-30-44', blue, 13),
  circle(-13, -98, 9, night.base));

/** Fills 150 × 156, with the chest piece in the top-left corner. */
export const stethoscope = [
  tube('M26 40C22 90 16 146 62 146C92 146 106 136 106 112', blue, 13),
  group({ x: 106, y: 112 }, earPieces),
  chestPiece(27, 28, 27),
];

const stethoscopeInHand = [
  tube('M33 50C30 150 20 290 96 296C140 298 156 268 156 226', blue, 17),
  group({ x: 156, y: 226, scale: 1.25 }, earPieces),
  chestPiece(33, 32, 32),
];

/** One heartbeat on a monitor, 60 wide. */
export const beat = 'h10l5-7 5 7h4l6-34 8 52 5-18h17';

const electrode = (x, y, r, hue) =>
  [circle(x, y, r, hue.shade), circle(x, y - 1, r - 2.5, white), circle(x, y - 1, r * 0.5, hue.base)];

/** The hand-held recorder, 110 × 84 about 0, 0. */
const recorder = [
  roundRect(-55, -38, 110, 80, 18, lilac.shade), roundRect(-55, -42, 110, 78, 18, lilac.base),
  roundRect(-45, -33, 90, 48, 10, night.shade),
  group({ x: -38, y: -4, scale: 0.63 }, stroke(`M0 0${beat}${beat}`, mint.light, 5.5)),
  [red, yellow, green].map((hue, i) => circle(-22 + i * 22, 25, 6, hue.light)),
];

/** The recorder at x, y, with a lead to each of the three pads. */
function wiredRecorder({ x, y, scale, pads, padRadius }) {
  const hues = [red, yellow, green];
  const lead = ([padX, padY], i) => {
    const [plugX, plugY] = [x + (i - 1) * 24 * scale, y - 38 * scale];
    const middle = (padY + plugY) / 2;
    return stroke(`M${padX} ${padY}C${padX} ${middle + 14} ${plugX} ${middle} ${plugX} ${plugY}`, hues[i].shade, 5);
  };
  const electrodes = pads.map((pad, i) => electrode(...pad, padRadius, hues[i]));
  return [pads.map(lead), group({ x, y, scale }, recorder), electrodes];
}

/** Fills 130 × 146. */
export const heartRecorder =
  wiredRecorder({ x: 68, y: 102, scale: 1, pads: [[22, 26], [66, 18], [110, 26]], padRadius: 17 });

const heartRecorderInHand =
  wiredRecorder({ x: 116, y: 214, scale: 1.3, pads: [[26, 84], [30, 26], [94, 52]], padRadius: 24 });

/** A glass thermometer with its bulb on 0, 0, lying down to the left. */
function thermometerParts(length) {
  const slanted = (...content) => group({ rotate: 45 }, content);
  return {
    glass: slanted(
      roundRect(-18, 14, 36, length - 14, 18, sky.shade), circle(0, 0, 15, sky.shade), line(0, 0, 0, 24, sky.shade, 20),
      roundRect(-14.5, 17.5, 29, length - 21, 15, white), line(0, 0, 0, 24, white, 13),
      line(0, 20, 0, length - 20, grey.light, 8),
      times(Math.floor((length - 50) / 13), (i) => line(i % 2 ? 10 : 7, 38 + i * 13, 14, 38 + i * 13, sky.shade, 2.5))),
    column: slanted(
      line(0, 0, 0, length * 0.6, red.shade, 8), circle(0, 0, 11.5, red.shade), circle(-4, -3, 3.5, red.light)),
  };
}

/** Fills 132 × 132. */
export const thermometer = group({ x: 115, y: 17 }, Object.values(thermometerParts(150)));

const heldThermometer = thermometerParts(215);
const inHand = (name, part) => picture(name, 226, 232, group({ x: 198, y: 55 }, part));

export default [
  picture('yl_xzl_tzq.png', 150, 156, stethoscope),
  picture('yl_tool_tzq_1.png', 220, 420, stethoscopeInHand),
  picture('yl_xzl_ecg.png', 130, 146, heartRecorder),
  picture('yl_tool_ecg.png', 355, 280, heartRecorderInHand),
  picture('yl_xzl_wdj.png', 132, 132, thermometer),
  inHand('yl_tool_twj_4.png', heldThermometer.glass),
  inHand('yl_tool_twj_1.png', heldThermometer.column),
];
