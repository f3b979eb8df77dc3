// Synthesises one sound on a thread of its own.
import { parentPort, workerData } from 'node:worker_threads';
import { loadEntries } from './sources.mjs';

const entries = await loadEntries([workerData.module]);
parentPort.postMessage(Float32Array.from(entries.find(({ name }) => name === workerData.name).render()));
