// Walls, floors and furnishings for the rooms' backgrounds, all in quiet tones.
// A background is scaled to fill, so the tallest window shows only its middle 432 pixels; and the baby covers most of
// it, and the top bar and the task book more, so what should be seen belongs in columns 200 to 530, rows 150 to 310.
import {
  circle, clip, cloud, ellipse, glow, group, icon, line, mirrored, mix, palette, path, polka, rect, roundRect, sparkle,
  stroke, times, white,
} from '../art/index.mjs';

const { cream, green, night, sky, wood, yellow } = palette;

export const roomWidth = 640;

/** Wallpaper down to `bottom`, with a panelled band along its foot. `motif(x, y, index)` is its pattern. */
export function wall(hue, bottom, motif = (x, y) => circle(x, y, 5, white)) {
  const [paper, dado] = [mix(hue.pale, hue.light, 0.45), bottom - 110];
  return [
    rect(0, 0, roomWidth, bottom, paper),
    group({ opacity: 0.6 }, polka(roomWidth, dado - 60, 64, motif)),
    rect(0, dado, roomWidth, 110, hue.light),
    times(17, (i) => line(i * 40, dado, i * 40, bottom, paper, 3)),
    rect(0, dado - 6, roomWidth, 12, white),
  ];
}

/** Floorboards from `top` to `bottom`, under a white skirting board. */
export function floor(top, bottom, hue = wood) {
  const seam = mix(hue.light, hue.base, 0.4);
  const board = (row) => {
    const y = top + row * 56;
    const joints = times(4, (i) => 30 + i * 220 - (row % 3) * 70);
    return [line(0, y, roomWidth, y, seam, 3), joints.map((x) => line(x, y, x, y + 56, seam, 3))];
  };
  return [
    rect(0, top, roomWidth, bottom - top, mix(hue.pale, hue.light, 0.7)),
    times(Math.ceil((bottom - top) / 56), board),
    rect(0, top - 16, roomWidth, 18, white),
  ];
}

/** Square tiles between two heights. */
export const tiles = (top, bottom, size, colours, grout = white) => clip(rect(0, top, roomWidth, bottom - top, white),
  rect(0, top, roomWidth, bottom - top, grout),
  times(Math.ceil((bottom - top) / size), (row) => times(Math.ceil(roomWidth / size), (column) =>
    roundRect(column * size + 2, top + row * size + 2, size - 4, size - 4, 7,
      colours[(row + column) % colours.length]))));

export const dayView = [
  rect(-100, -100, 200, 200, sky.light), circle(38, -34, 22, yellow.base), cloud(-34, -24, 30),
  ellipse(-50, 84, 100, 48, green.light), ellipse(60, 90, 90, 46, green.base),
];

export const nightView = [
  rect(-100, -100, 200, 200, night.light), glow(30, -28, 52, yellow.pale, 0.4),
  path('M34-54A27 27 0 1 0 56-14A23 23 0 0 1 34-54Z', yellow.light),
  [[-48, -36, 9], [-22, -52, 5], [-24, -16, 6], [-56, 20, 5], [22, 24, 7], [58, 18, 5]]
    .map(([x, y, r]) => sparkle(x, y, r, yellow.pale)),
  ellipse(-50, 88, 100, 48, night.base), ellipse(60, 92, 90, 46, night.shade),
];

/** A curtained window, 240 by 190 about x, y, on a `view` that is drawn about 0, 0. */
export const curtainedWindow = (x, y, hue, view = dayView) => group({ x, y },
  roundRect(-92, -80, 184, 160, 18, white),
  clip(roundRect(-82, -70, 164, 140, 10, white), view),
  stroke('M0-72V72M-84 4H84', white, 6),
  roundRect(-104, 72, 208, 16, 8, cream.pale),
  mirrored(0,
    path('M-114-88H-46Q-50-10-96 22Q-84 50-86 82Q-102 90-118 82Z', hue.base),
    stroke('M-72-82Q-76-20-102 16M-96-82Q-96-30-108 12', hue.light, 4),
    roundRect(-120, 16, 30, 11, 5, yellow.base)),
  line(-120, -88, 120, -88, wood.base, 9),
  mirrored(0, circle(-124, -88, 9, wood.shade)));

/** A board on the wall, centred on x with its top at y, and the named icons standing on it. */
export function wallShelf(x, y, icons, size = 58) {
  const width = icons.length * size + 20;
  return group({ x, y },
    icons.map((name, i) => icon(name, (i - (icons.length - 1) / 2) * size, 2 - size / 2, size)),
    mirrored(0, path(`M${16 - width / 2} 10h22l-22 22Z`, wood.base)),
    roundRect(-width / 2, 0, width, 12, 6, wood.light));
}

/** A framed picture of the named icon. */
export const wallPicture = (x, y, hue, name, size = 84) => group({ x, y, scale: size / 84 },
  stroke('M-20-40L0-58L20-40', wood.base, 3), circle(0, -58, 4, wood.shade),
  roundRect(-42, -42, 84, 84, 14, hue.base), roundRect(-34, -34, 68, 68, 8, cream.pale), icon(name, 0, 0, 54));

export const rug = (x, y, rx, ry, hue) =>
  [hue.light, white, hue.pale].map((fill, ring) => ellipse(x, y, rx - ring * 14, ry - ring * 12, fill));
