// node --test assets/pack/builder.test.mjs
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { buildPack } from './builder.mjs';
import { findModules, loadEntries } from './sources.mjs';

/** Builds the given sources, by module name, into the test's own pack. */
function workshop(context) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'pack-'));
  context.after(() => fs.rmSync(root, { recursive: true }));
  const out = path.join(root, 'pack');
  const preamble = `import { circle, picture, sound } from '${new URL('../art/index.mjs', import.meta.url)}';`;
  async function build(sources) {
    const folder = fs.mkdtempSync(path.join(root, 'sources-'));  // modules are cached by path
    for (const [name, entries] of Object.entries(sources)) {
      fs.writeFileSync(path.join(folder, `${name}.mjs`), `${preamble} export default [${entries}];`);
    }
    return buildPack(await loadEntries(findModules(folder)), out);
  }
  return { build, out };
}

const dot = (name, radius) => `picture('${name}', 8, 8, circle(4, 4, ${radius}, '#ff0000'))`;

test('makes only what changed and removes what is no longer wanted', async (context) => {
  const { build, out } = workshop(context);
  const beep = "sound('beep.wav', () => [0, 0.5, -0.5])";
  assert.equal((await build({ beep, dots: [dot('a.png', 2), dot('b.jpg', 2), dot('c.png', 2)] })).made, 4);
  assert.deepEqual(await build({ beep, dots: [dot('a.png', 3), dot('b.jpg', 2)] }), { made: 1, removed: 1, total: 3 });
  assert.deepEqual(fs.readdirSync(out).sort(), ['a.png', 'b.jpg', 'beep.wav']);
  assert.equal(fs.readFileSync(path.join(out, 'b.jpg')).readUInt16BE(0), 0xffd8);
});

test('a bad source fails by name', async (context) => {
  const { build } = workshop(context);
  for (const [sources, message] of [
    [{ one: dot('a.png', 2), two: dot('a.png', 3) }, /a\.png is made twice.*one\.mjs.*two\.mjs/],
    [{ slip: dot('a.png', 'NaN') }, /slip\.mjs: a\.png/],
    [{ unclosed: "picture('a.png', 8, 8, '<g>')" }, /unclosed\.mjs: a\.png/],
    [{ typo: 'pictrue()' }, /typo\.mjs/],
    [{ loud: "sound('a.wav', () => [1.5])" }, /loud\.mjs: a\.wav/],
  ]) {
    await assert.rejects(build(sources), message);
  }
});
