// Words and numbers. `cy` is the middle of a capital letter.
import { picture } from '../pack/entries.mjs';
import { japaneseFont, latinFont, textWidth } from './fonts.mjs';
import { ink, palette, white } from './palette.mjs';
import { element, escapeXml, markup, outline, times } from './svg.mjs';

export { textWidth };

const tracking = 0.03;
const fatness = 0.055;

const fitted = (words, size, maxWidth) =>
  Math.min(size, maxWidth / (textWidth(words, 1) + words.length * tracking + 0.3));

function letters(words, x, cy, size, anchor, colour, spread) {
  return element('text', {
    x, y: cy + size * 0.335, fill: colour, ...outline(colour, size * fatness + spread * 2),
    fontFamily: `${latinFont.family}, ${japaneseFont.family}`, fontWeight: 'bold', fontSize: size,
    letterSpacing: size * tracking, textAnchor: anchor,
  }, escapeXml(words));
}

/** Plain lettering, shrunk if it would pass `maxWidth`. `anchor` is 'start', 'middle' or 'end'. */
export const text = (words, x, cy, size, fill = ink, { anchor = 'middle', maxWidth = Infinity } = {}) =>
  letters(words, x, cy, fitted(String(words), size, maxWidth), anchor, fill, 0);

/** Outlined lettering that reads on anything; `halo` adds a second, outer rim in that colour. */
export function caption(words, x, cy, wantedSize, options = {}) {
  const { hue = palette.pink, fill = white, edge = hue.deep, halo, anchor = 'middle', maxWidth = Infinity } = options;
  const size = fitted(String(words), wantedSize, maxWidth);
  const rim = Math.max(2, size * 0.08);
  const layer = (colour, spread, sink = 0) => letters(words, x, cy + sink, size, anchor, colour, spread);
  const raised = (colour, spread) => [layer(colour, spread, size * 0.04), layer(colour, spread)];
  return markup([halo ? raised(halo, rim * 1.9) : [], raised(edge, rim), layer(fill, 0)]);
}

/** Ten pictures of one size, named by nameOf(digit). The options are those of `caption`. */
export const digitSet = (nameOf, width, height, options) => times(10, (digit) =>
  picture(nameOf(digit), width, height,
    caption(digit, width / 2, height * 0.48, Math.min(height, width * 1.32), options)));
