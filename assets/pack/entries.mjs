// The kinds of file that a source module can export. Names are paths from the pack's root.
import path from 'node:path';
import { escapeXml, viewport } from '../art/svg.mjs';

/** A PNG, JPEG or TIFF, as the name says. `body` is SVG in pixels, origin top-left. */
export function picture(name, width, height, ...body) {
  if (![width, height].every((side) => Number.isInteger(side) && side > 0)) {
    throw new Error(`${name}: ${width} × ${height} is no size in whole pixels`);
  }
  return { kind: 'picture', name, width, height, body };
}

/** A mono WAV or MP3. `render` returns samples from -1 to 1, and runs only when its sources have changed. */
export const sound = (name, render, rate = 44100) => ({ kind: 'sound', name, render, rate });

export const textFile = (name, text) => ({ kind: 'text', name, text });

export const copiedFile = (name, from) => ({ kind: 'copy', name, from });

function plistValue(value, indent) {
  const inner = `${indent}  `;
  const block = (tag, lines) => `<${tag}>\n${lines.map((line) => `${inner}${line}\n`).join('')}${indent}</${tag}>`;
  if (typeof value === 'boolean') return `<${value}/>`;
  if (typeof value === 'string') return `<string>${escapeXml(value)}</string>`;
  if (Number.isInteger(value)) return `<integer>${value}</integer>`;
  if (Number.isFinite(value)) return `<real>${value}</real>`;
  if (Array.isArray(value)) return block('array', value.map((item) => plistValue(item, inner)));
  if (typeof value !== 'object') throw new Error(`a property list cannot hold ${value}`);
  return block('dict',
    Object.entries(value).map(([key, item]) => `<key>${escapeXml(key)}</key>${plistValue(item, inner)}`));
}

export const propertyList = (name, value) =>
  textFile(name, `<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0">\n${plistValue(value, '')}\n</plist>\n`);

export function particleEffect(name, settings) {
  if (!settings.texture) throw new Error(`${name}: a particle effect needs a texture`);
  return propertyList(name, settings);
}

/** Lays frames out in rows, tallest first, on a roughly square sheet. */
function packFrames(frames) {
  const gap = 2;
  const area = frames.reduce((sum, { width, height }) => sum + (width + gap) * (height + gap), 0);
  const rowWidth = Math.sqrt(area) * 1.2;
  let [x, y, nextRow] = [gap, gap, gap];
  return [...frames].sort((a, b) => b.height - a.height).map((frame) => {
    if (x > gap && x + frame.width > rowWidth) [x, y] = [gap, nextRow];
    const placed = { ...frame, x, y };
    x += frame.width + gap;
    nextRow = Math.max(nextRow, y + frame.height + gap);
    return placed;
  });
}

/** The property list `name` and its texture. The frames are `picture`s, named as the game asks for them. */
export function spriteSheet(name, pictures, texture = name.replace(/\.plist$/, '.png')) {
  const frames = packFrames(pictures.flat(Infinity));
  const twice = frames.find((frame, i) => frames.findIndex((other) => other.name === frame.name) !== i);
  if (twice) throw new Error(`${name}: the frame ${twice.name} is made twice`);
  const extent = (edge) => Math.max(...frames.map(edge)) + 2;
  const sheet = picture(texture, extent((f) => f.x + f.width), extent((f) => f.y + f.height),
    frames.map((f) => viewport(f.x, f.y, f.width, f.height, f.body)));
  const list = propertyList(name, {
    texture: path.posix.relative(path.posix.dirname(name), texture),
    frames: Object.fromEntries(frames.map(({ name: frame, x, y, width, height }) => [frame, { x, y, width, height }])),
  });
  return [list, { ...sheet, frames }];
}
