// Finds the source modules and gathers the entries that they export.
import { createHash } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

export const assetRoot = path.dirname(path.dirname(fileURLToPath(import.meta.url)));
const toolFolders = new Set(['art', 'pack', 'node_modules'].map((name) => path.join(assetRoot, name)));

export const hashOf = (...parts) => parts.reduce((hash, part) => hash.update(part), createHash('sha1')).digest('hex');

export function findModules(folder = assetRoot) {
  return fs.readdirSync(folder).sort().flatMap((name) => {
    const file = path.join(folder, name);
    if (fs.statSync(file).isDirectory()) return toolFolders.has(file) ? [] : findModules(file);
    return folder !== assetRoot && /(?<!\.test)\.mjs$/.test(name) ? [file] : [];
  });
}

/** Changes whenever anything that the pack is made from does, the build's own code included. */
export function hashOfAllSources() {
  const modules = ['art', 'pack', '.'].flatMap((folder) => findModules(path.join(assetRoot, folder)));
  return hashOf(...[...modules, path.join(assetRoot, 'package-lock.json')].map((file) => fs.readFileSync(file)));
}

async function entriesOf(module) {
  const source = path.relative(assetRoot, module);
  try {
    const entries = [(await import(pathToFileURL(module))).default ?? []].flat(Infinity);
    if (!entries.every((entry) => entry?.kind && entry.name)) throw new Error('exports something that is no entry');
    return entries.map((entry) => ({ ...entry, module, source }));
  } catch (error) {
    throw new Error(`${source}: ${error.stack}`);
  }
}

export async function loadEntries(modules) {
  const byName = new Map();
  for (const entry of (await Promise.all(modules.map(entriesOf))).flat()) {
    const first = byName.get(entry.name);
    if (first) throw new Error(`${entry.name} is made twice: by ${first.source} and by ${entry.source}`);
    byName.set(entry.name, entry);
  }
  return [...byName.values()];
}

/** The text of a module and of every local module that it imports, however indirectly. */
export function sourceClosure(module, seen = new Set()) {
  if (seen.has(module)) return '';
  seen.add(module);
  const code = fs.readFileSync(module, 'utf8');
  const imports = [...code.matchAll(/\bfrom ['"](\.[^'"]+)['"]/g)];
  return code + imports.map(([, name]) => sourceClosure(path.resolve(path.dirname(module), name), seen)).join('');
}
