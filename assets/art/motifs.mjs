// Ornaments that recur all over the game, each centred on cx, cy.
import { ink, palette, white } from './palette.mjs';
import { circle, ellipse, group, markup, path, polar, polygon, roundRect, softPolygon, stroke, times } from './svg.mjs';

/** Places a drawing made for a radius of 50. */
const sized = (cx, cy, r, more, ...content) => group({ x: cx, y: cy, scale: r / 50, ...more }, content);

export const star = (cx, cy, r, fill, more) =>
  sized(cx, cy, r, more, softPolygon(times(10, (i) => polar(0, 3, i % 2 ? 22 : 43, i * 36)), 7, fill));

export const heart = (cx, cy, r, fill, more) => sized(cx, cy, r, more,
  path('M0-24C10-52 50-48 50-14C50 12 22 32 5 44Q0 47-5 44C-22 32-50 12-50-14C-50-48-10-52 0-24Z', fill));

export const sparkle = (cx, cy, r, fill = white, more) =>
  sized(cx, cy, r, more, path('M0-50Q7-7 50 0Q7 7 0 50Q-7 7-50 0Q-7-7 0-50Z', fill));

export const drop = (cx, cy, r, fill, more) =>
  sized(cx, cy, r, more, path('M0-50C12-28 34-8 34 16A34 34 0 0 1-34 16C-34-8-12-28 0-50Z', fill));

/** `r` is half the cloud's width. */
export const cloud = (cx, cy, r, fill = white, more) => sized(cx, cy, r, more,
  roundRect(-50, -4, 100, 30, 15, fill), circle(-20, -4, 18, fill), circle(10, -6, 24, fill));

export const flower = (cx, cy, r, petals, centre = palette.yellow.base) => sized(cx, cy, r, {},
  times(5, (i) => circle(...polar(0, 0, 28, i * 72), 22, petals)), circle(0, 0, 17, centre));

/** A gold coin with a star on it. */
export function coin(cx, cy, r) {
  const { yellow, orange } = palette;
  return sized(cx, cy, r, {},
    circle(0, 0, 50, orange.shade), circle(0, -3, 46, yellow.base), circle(0, -3, 35, yellow.shade),
    star(0, -4, 26, yellow.pale), stroke('M-37-19A40 40 0 0 1-17-39', white, 5, { opacity: 0.8 }));
}

/** The soft patch under something that stands on a floor. */
export const groundShadow = (cx, cy, rx, ry = rx / 5) => ellipse(cx, cy, rx, ry, ink, { opacity: 0.12 });

export const sunburst = (cx, cy, r, fill, rays = 12) => markup(times(rays, (i) =>
  polygon([[cx, cy], ...[-0.25, 0.25].map((side) => polar(cx, cy, r, ((i + side) * 360) / rays))], fill)));

/** Calls draw(x, y, index) on a staggered grid that covers width × height: wallpaper, fabric. */
export const polka = (width, height, pitch, draw) => markup(times(Math.ceil(height / pitch) + 1, (row) =>
  times(Math.ceil(width / pitch) + 1, (column) => draw((column + (row % 2) / 2) * pitch, row * pitch, row + column))));

/** A string of pennants that sags between two points at height y. */
export function bunting(left, right, y, { sag = 36, count = 7, size = 40 } = {}) {
  const hues = [palette.pink, palette.yellow, palette.mint, palette.sky, palette.lilac];
  const pennant = (i) => {
    const t = (i + 0.5) / count;
    const rotate = (Math.atan2(4 * sag * (1 - 2 * t), right - left) * 180) / Math.PI;
    return group({ x: left + (right - left) * t, y: y + 4 * sag * t * (1 - t), rotate },
      softPolygon([[-size * 0.42, 3], [size * 0.42, 3], [0, size]], 3, hues[i % hues.length].base));
  };
  return markup([times(count, pennant),
    stroke(`M${left} ${y}Q${(left + right) / 2} ${y + 2 * sag} ${right} ${y}`, white, 4)]);
}
