// Builds the asset pack: node assets/build.mjs [OUT]
import path from 'node:path';
import { buildPack, isCurrent } from './pack/builder.mjs';
import { assetRoot, findModules, hashOfAllSources, loadEntries } from './pack/sources.mjs';

const out = path.resolve(process.argv[2] ?? path.join(assetRoot, '../build/release/assets'));
try {
  const sourcesHash = hashOfAllSources();
  if (!isCurrent(out, sourcesHash)) {
    const { made, removed, total } = await buildPack(await loadEntries(findModules()), out, sourcesHash);
    console.log(`assets: ${total} files, ${made} made, ${removed} removed`);
  }
} catch (error) {
  console.error(`assets: ${error.message}`);
  process.exitCode = 1;
}
