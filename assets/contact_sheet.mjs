// Shows pictures side by side: node assets/contact_sheet.mjs FOLDER_OR_MODULE OUT.png [NAME_PATTERN]
import fs from 'node:fs';
import path from 'node:path';
import { element, escapeXml, group, mix, palette, rect, viewport, white } from './art/index.mjs';
import { drawPicture } from './pack/encoders.mjs';
import { findModules, loadEntries } from './pack/sources.mjs';

const labelHeight = 34;
const margin = 8;

function cell({ name, width, height, body }, side) {
  const scale = Math.min(side / width, side / height, 1.5);
  const [w, h] = [width * scale, height * scale];
  const label = (words, y) =>
    element('text', { x: side / 2, y, fontFamily: 'sans-serif', fontSize: 12, textAnchor: 'middle' }, escapeXml(words));
  return [
    group({ x: (side - w) / 2, y: (side - h) / 2, scale }, [
      rect(0, 0, width, height, mix(palette.grey.base, white, 0.25)),
      viewport(0, 0, width, height, body),
    ]),
    label(path.basename(name), side + 14),
    label(`${width} × ${height}`, side + 28),
  ];
}

function contactSheet(pictures) {
  const columns = Math.ceil(Math.sqrt(pictures.length * 1.4));
  const side = Math.min(640, Math.max(130, Math.floor(1800 / columns) - margin));
  const [pitchX, pitchY] = [side + margin, side + labelHeight];
  const width = columns * pitchX + margin;
  const height = Math.ceil(pictures.length / columns) * pitchY + margin;
  const cells = pictures.map((picture, i) =>
    group({ x: margin + (i % columns) * pitchX, y: margin + Math.floor(i / columns) * pitchY }, cell(picture, side)));
  return { name: 'sheet.png', width, height, body: [rect(0, 0, width, height, palette.grey.pale), cells] };
}

try {
  const [source, out, pattern = ''] = process.argv.slice(2);
  if (!out) throw new Error('usage: contact_sheet.mjs FOLDER_OR_MODULE OUT.png [NAME_PATTERN]');
  const modules = fs.statSync(source).isDirectory() ? findModules(path.resolve(source)) : [path.resolve(source)];
  const pictures = (await loadEntries(modules))
    .filter((entry) => entry.kind === 'picture')
    .flatMap((entry) => entry.frames ?? entry)
    .filter((entry) => new RegExp(pattern).test(entry.name));
  if (pictures.length === 0) throw new Error(`no pictures in ${source}`);
  fs.writeFileSync(out, await drawPicture(contactSheet(pictures)));
} catch (error) {
  console.error(error.message);
  process.exitCode = 1;
}
