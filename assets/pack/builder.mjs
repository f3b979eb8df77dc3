// Brings a folder up to date with a list of entries. A manifest beside the folder
// remembers what each file was made from, so only what changed is made again.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { drawPicture, encodeSound, svgDocument } from './encoders.mjs';
import { hashOf, sourceClosure } from './sources.mjs';

const encoderCode = fs.readFileSync(fileURLToPath(new URL('encoders.mjs', import.meta.url)));

const kinds = {
  picture: { input: svgDocument, make: drawPicture },
  sound: { input: (entry) => sourceClosure(entry.module), make: encodeSound },
  text: { input: (entry) => entry.text, make: (entry) => entry.text },
  copy: { input: (entry) => fs.readFileSync(entry.from), make: (entry) => fs.readFileSync(entry.from) },
};

const manifestOf = (out) => `${out}.manifest.json`;

function readManifest(out) {
  try {
    return JSON.parse(fs.readFileSync(manifestOf(out), 'utf8'));
  } catch {
    return {};
  }
}

function removeStale(manifest, entries, out) {
  const wanted = new Set(entries.map((entry) => entry.name));
  const stale = Object.keys(manifest).filter((name) => !wanted.has(name));
  for (const name of stale) {
    fs.rmSync(path.join(out, name), { force: true });
    delete manifest[name];
  }
  return stale.length;
}

/** Makes one entry's file unless it is up to date, and says whether it did. */
async function update(entry, manifest, out) {
  const { input, make } = kinds[entry.kind];
  const file = path.join(out, entry.name);
  const hash = hashOf(encoderCode, input(entry));
  if (manifest[entry.name] === hash && fs.existsSync(file)) return false;
  const bytes = await make(entry);
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(file, bytes);
  manifest[entry.name] = hash;
  return true;
}

/** Whether `out` is a whole pack built from these very sources; this spares running them at all. */
export function isCurrent(out, sourcesHash) {
  const { builtFrom, files } = readManifest(out);
  return builtFrom === sourcesHash && Object.keys(files).every((name) => fs.existsSync(path.join(out, name)));
}

export async function buildPack(entries, out, sourcesHash) {
  const { files: manifest = {} } = readManifest(out);
  const removed = removeStale(manifest, entries, out);
  const queue = [...entries].sort((a, b) => (a.kind === 'sound') - (b.kind === 'sound'));  // the slowest go first
  const failures = [];
  let made = 0;

  async function work() {
    for (let entry; (entry = queue.pop()); ) {
      try {
        if (await update(entry, manifest, out)) made += 1;
      } catch (error) {
        failures.push(`${entry.source}: ${entry.name}: ${error.message}`);
      }
    }
  }

  fs.mkdirSync(out, { recursive: true });
  await Promise.all(Array.from({ length: Math.max(2, os.cpus().length) }, work));
  fs.writeFileSync(manifestOf(out), JSON.stringify({ builtFrom: !failures.length && sourcesHash, files: manifest }));
  if (failures.length > 0) throw new Error(failures.join('\n'));
  return { made, removed, total: entries.length };
}
