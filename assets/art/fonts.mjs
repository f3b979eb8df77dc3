// The two faces, and just enough of a font reader to measure a line of text.
import fs from 'node:fs';

export const latinFont = { family: 'Comic Neue', file: '/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf' };
export const japaneseFont = { family: 'MotoyaLMaru', file: '/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf' };

function readTables(font) {
  const tables = {};
  for (let i = 0, at = 12; i < font.readUInt16BE(4); i += 1, at += 16) {
    tables[font.toString('latin1', at, at + 4)] = font.subarray(font.readUInt32BE(at + 8));
  }
  return tables;
}

/** Looks a character up in the font's segmented character map; 0 when it has no glyph. */
function glyphOf(cmap, code) {
  const maps = Array.from({ length: cmap.readUInt16BE(2) }, (_, i) => cmap.subarray(cmap.readUInt32BE(8 + i * 8)));
  const map = maps.find((candidate) => candidate.readUInt16BE(0) === 4);
  const span = map.readUInt16BE(6);
  for (let at = 14; at < 14 + span; at += 2) {
    if (code > map.readUInt16BE(at)) continue;
    const [start, delta, offset] = [1, 2, 3].map((column) => map.readUInt16BE(at + 2 + column * span));
    if (code < start) return 0;
    const glyph = offset ? map.readUInt16BE(at + 2 + 3 * span + offset + (code - start) * 2) : code;
    return (glyph + delta) & 0xffff;
  }
  return 0;
}

let latinTables;

/** The width of one line at a font size, without kerning. What the Latin face lacks counts as a full square. */
export function textWidth(words, size) {
  const { cmap, head, hhea, hmtx } = (latinTables ??= readTables(fs.readFileSync(latinFont.file)));
  const advance = (glyph) => hmtx.readUInt16BE(Math.min(glyph, hhea.readUInt16BE(34) - 1) * 4) / head.readUInt16BE(18);
  const glyphs = [...words].map((character) => glyphOf(cmap, character.codePointAt(0)));
  return size * glyphs.reduce((sum, glyph) => sum + (glyph ? advance(glyph) : 1), 0);
}
