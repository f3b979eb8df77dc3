// What the engine reads first: the pack's density, and its fonts in order of preference.
import path from 'node:path';
import { japaneseFont, latinFont } from '../art/fonts.mjs';
import { copiedFile, propertyList } from '../art/index.mjs';

const fonts = [latinFont, japaneseFont].map(({ file }) => copiedFile(`fonts/${path.basename(file)}`, file));

export default [fonts, propertyList('pack.plist', { pixelsPerPoint: 2, fonts: fonts.map((font) => font.name) })];
