// The Fluent Emoji drawings, by their names in the npm package.
import { createRequire } from 'node:module';
import { group } from './svg.mjs';

let collection;

/** An icon `size` pixels square, centred on cx, cy. `recolour` maps its own '#rrggbb' colours to others. */
export function icon(name, cx, cy, size, { flip = false, recolour = {}, ...more } = {}) {
  collection ??= createRequire(import.meta.url)('@iconify-json/fluent-emoji-flat/icons.json');
  const alias = collection.aliases[name];
  const drawing = collection.icons[alias?.parent ?? name];
  if (!drawing) throw new Error(`there is no icon named ${name}`);
  const { width = collection.width, height = collection.height } = drawing;
  const scale = size / Math.max(width, height);
  const body = drawing.body.replace(/#[0-9a-f]{3,6}\b/g, (colour) => recolour[colour] ?? colour);
  return group({ x: cx, y: cy, scale: [flip === Boolean(alias?.hFlip) ? scale : -scale, scale], ...more },
    group({ x: -width / 2, y: -height / 2 }, body));
}
