// The bedroom at dusk, and the night that falls on it when the lamp is tapped.
import {
  circle, cloud, cutOut, faded, glow, group, line, mix, palette, picture, randomStream, rect, sparkle, star, times,
  white,
} from '../../art/index.mjs';
import { curtainedWindow, floor, nightView, rug, wall, wallPicture, wallShelf } from '../scenery.mjs';
import { moon } from './moon.mjs';

const { blue, lilac, night, pink, yellow } = palette;

const hanging = (x, y, ornament) => [line(x, 0, x, y, white, 3), group({ x, y }, ornament)];

// Only the painting canvas shows more than the middle 960 rows.
const bedroom = picture('ui_bg_6.jpg', 640, 1200,
  wall(lilac, 560, (x, y, i) => (i % 2 ? star(x, y, 9, white) : circle(x, y, 3.5, white))),
  floor(560, 1200),
  rug(320, 880, 390, 250, blue),
  hanging(28, 250, star(0, 0, 20, yellow.base)), hanging(78, 226, cloud(0, 0, 30)),
  hanging(560, 232, star(0, 0, 17, pink.base)), hanging(610, 256, moon(0, 0, 24)),
  hanging(292, 232, star(0, 0, 15, yellow.base)), hanging(364, 222, moon(0, 0, 19)),
  group({ x: 318, y: 350, scale: 0.86 }, curtainedWindow(0, 0, blue, nightView)),
  wallShelf(484, 406, ['books', 'rabbit'], 40),
  wallPicture(484, 316, pink, 'ewe', 60));

function projectedStars() {
  const random = randomStream(7);
  return times(44, (i) => {
    const [x, y, r] = [(i % 4) * 160 + 20 + random() * 120, Math.floor(i / 4) * 100 + random() * 80, 6 + random() * 9];
    const isOverFace = Math.abs(x - 317) < 170 && y > 110 && y < 690;
    return !isOverFace && [glow(x, y, r * 2.4, yellow.light, 0.3), (i % 3 ? star : sparkle)(x, y, r, yellow.light)];
  });
}

// It is stretched over the window, so it is drawn for the middle shape. The lamp and the face keep some light.
const darkness = picture('sleep_tool_zz.png', 640, 1138,
  cutOut([glow(576, 1030, 190, '#000'), glow(317, 440, 380, '#000', 0.62)],
    rect(0, 0, 640, 1138, mix(night.deep, '#1010a0', 0.35), { opacity: 0.6 })),
  glow(576, 1030, 150, yellow.light, 0.45),
  faded(0.85, projectedStars()));

export default [bedroom, darkness];
