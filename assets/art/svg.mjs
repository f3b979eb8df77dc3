// Basic shapes. Each returns SVG text; content may be text or nested arrays of it, and false is skipped.
// The last argument of a shape is further SVG attributes, such as { opacity: 0.5 } or outline(colour, width).
import { createHash } from 'node:crypto';

export const markup = (content) => [content].flat(Infinity).filter((part) => part !== false && part !== null)
  .map(String).join('');

export const escapeXml = (text) => String(text).replace(/[&<>"]/g, (c) => `&#${c.charCodeAt(0)};`);

/** Attribute names may be written in camel case: strokeWidth for stroke-width. */
export function element(tag, attributes, content = '') {
  const name = (key) =>
    (/^viewBox$|Units$|^stdDev/.test(key) ? key : key.replace(/[A-Z]/g, (c) => `-${c.toLowerCase()}`));
  const pairs = Object.entries(attributes).map(([key, value]) => ` ${name(key)}="${value}"`);
  return `<${tag}${pairs.join('')}>${markup(content)}</${tag}>`;
}

export const outline = (stroke, strokeWidth) =>
  ({ stroke, strokeWidth, strokeLinecap: 'round', strokeLinejoin: 'round' });

export const rect = (x, y, width, height, fill, more) => element('rect', { x, y, width, height, fill, ...more });
export const roundRect = (x, y, width, height, radius, fill, more) =>
  rect(x, y, width, height, fill, { rx: Math.min(radius, width / 2, height / 2), ...more });
export const circle = (cx, cy, r, fill, more) => element('circle', { cx, cy, r, fill, ...more });
export const ellipse = (cx, cy, rx, ry, fill, more) => element('ellipse', { cx, cy, rx, ry, fill, ...more });
export const path = (d, fill, more) => element('path', { d, fill, ...more });

/** An unfilled path with round ends. */
export const stroke = (d, colour, width, more) => path(d, 'none', { ...outline(colour, width), ...more });
export const line = (x1, y1, x2, y2, colour, width, more) => stroke(`M${x1} ${y1}L${x2} ${y2}`, colour, width, more);

/** `points` are [x, y] pairs. */
export const polygon = (points, fill, more) => path(`M${points.join('L')}Z`, fill, more);

/** A polygon grown by `radius`, which rounds its corners. */
export const softPolygon = (points, radius, fill, more) =>
  polygon(points, fill, { ...outline(fill, radius * 2), ...more });

/** Scales (by a number or [x, y]), then rotates clockwise, then moves to x, y. */
export function group({ x = 0, y = 0, rotate = 0, scale = 1, ...more }, ...content) {
  return element('g', { transform: `translate(${x} ${y}) rotate(${rotate}) scale(${scale})`, ...more }, content);
}

export const faded = (opacity, ...content) => group({ opacity }, content);

/** The content and its mirror image about the vertical line at `x`. */
export const mirrored = (x, ...content) => markup([content, group({ x: 2 * x, scale: [-1, 1] }, content)]);

/** A box with its own origin, which cuts off what leaves it. */
export const viewport = (x, y, width, height, ...content) => element('svg', { x, y, width, height }, content);

/** Defines something under an id made from its content, so that drawings can be combined freely. */
function define(tag, attributes, content, use) {
  const id = `d${createHash('sha1').update(element(tag, attributes, content)).digest('hex').slice(0, 10)}`;
  return element('defs', {}, element(tag, { id, ...attributes }, content)) + use(`url(#${id})`);
}

/** Shows the content only inside `shapes`: plain shapes, not groups. */
export const clip = (shapes, ...content) => define('clipPath', {}, shapes, (clipPath) => group({ clipPath }, content));

const everywhere = { x: -4000, y: -4000, width: 8000, height: 8000 };

/** Cuts `holes`, drawn in '#000', out of the content. */
export const cutOut = (holes, ...content) =>
  define('mask', { maskUnits: 'userSpaceOnUse', ...everywhere },
    [element('rect', { ...everywhere, fill: '#fff' }), holes],
    (mask) => group({ mask }, content));

const stops = (colours) => colours.map((colour, i) => {
  const [stopColor, stopOpacity = 1] = [colour].flat();
  return element('stop', { offset: i / (colours.length - 1), stopColor, stopOpacity });
});

/** Calls draw(fill) with a top-to-bottom blend of colours, each '#rrggbb' or ['#rrggbb', opacity]. */
export const gradient = (colours, draw) =>
  define('linearGradient', { x2: 0, y2: 1 }, stops(colours), (fill) => markup(draw(fill)));

/** A disc of light that fades to nothing at its rim. */
export const glow = (cx, cy, r, colour, opacity = 1) =>
  define('radialGradient', {}, stops([[colour, opacity], [colour, opacity * 0.6], [colour, 0]]), (fill) =>
    circle(cx, cy, r, fill));

/** [draw(0), ..., draw(count - 1)] */
export const times = (count, draw) => Array.from({ length: count }, (_, i) => draw(i));

/** The point at `degrees` clockwise from straight up. */
export function polar(cx, cy, r, degrees) {
  const angle = (degrees * Math.PI) / 180;
  return [cx + r * Math.sin(angle), cy - r * Math.cos(angle)].map((value) => Number(value.toFixed(2)));
}

/** A repeatable stream of numbers from 0 up to 1, for scattering things. */
export function randomStream(seed) {
  let state = Math.imul(seed + 1, 0x9e3779b1);
  return () => (state = (Math.imul(state, 1664525) + 1013904223) >>> 0) / 2 ** 32;
}
