// Turns drawings and samples into the file format that an entry's name asks for.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import fs from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { Worker } from 'node:worker_threads';
import { markup } from '../art/svg.mjs';

function pipeThrough(command, args, input) {
  return new Promise((resolve, reject) => {
    const child = spawn(command, args);
    const [output, errors] = [[], []];
    child.stdout.on('data', (chunk) => output.push(chunk));
    child.stderr.on('data', (chunk) => errors.push(chunk));
    child.stdin.on('error', () => {});  // a tool that quits early is reported by its exit status
    child.on('error', (error) => reject(new Error(`cannot run ${command}: ${error.message}`)));
    child.on('close', (status) => {
      if (status === 0) resolve(Buffer.concat(output));
      else reject(new Error(`${command}: ${Buffer.concat(errors).toString().trim()}`));
    });
    child.stdin.end(input);
  });
}

const jpeg = ['-background', 'white', '-flatten', '-quality', '93', '-sampling-factor', '1x1', 'jpeg:-'];
const tiff =
  ['-type', 'TrueColorAlpha', '-depth', '8', '-define', 'tiff:alpha=unassociated', '-compress', 'lzw', 'tiff:-'];
const conversions = { '.jpg': jpeg, '.jpeg': jpeg, '.tif': tiff, '.tiff': tiff };

export function svgDocument({ width, height, body }) {
  const content = markup(body);
  const slip = content.match(/.{0,60}(NaN|undefined|\[object |=>).{0,20}/);
  if (slip) throw new Error(`a value is missing or of the wrong type near: ${slip[0]}`);
  return `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"
    width="${width}" height="${height}">${content}</svg>`;
}

export async function drawPicture(entry) {
  const png = await pipeThrough('rsvg-convert', [], svgDocument(entry));
  const conversion = conversions[path.extname(entry.name).toLowerCase()];
  return conversion ? pipeThrough('convert', ['png:-', '-strip', ...conversion], png) : png;
}

/** A 16-bit mono WAV file. */
function waveFile(samples, rate) {
  const file = Buffer.alloc(44 + samples.length * 2);
  file.write('RIFF....WAVEfmt ....................data');
  file.writeUInt32LE(file.length - 8, 4);
  file.writeUInt32LE(16, 16);
  file.writeUInt16LE(1, 20);
  file.writeUInt16LE(1, 22);
  file.writeUInt32LE(rate, 24);
  file.writeUInt32LE(rate * 2, 28);
  file.writeUInt16LE(2, 32);
  file.writeUInt16LE(16, 34);
  file.writeUInt32LE(samples.length * 2, 40);
  samples.forEach((sample, i) => file.writeInt16LE(Math.round(sample * 32767), 44 + i * 2));
  return file;
}

/** Only in a real file can LAME go back and note its delay and padding, which a loop without a gap needs. */
async function mp3File(wave) {
  const folder = await fs.mkdtemp(path.join(os.tmpdir(), 'nursery-sound-'));
  const file = path.join(folder, 'sound.mp3');
  try {
    await pipeThrough('lame', ['--quiet', '-b', '128', '-', file], wave);
    return await fs.readFile(file);
  } finally {
    await fs.rm(folder, { recursive: true });
  }
}

export async function encodeSound({ module, name, rate }) {
  const worker = new Worker(new URL('sound_worker.mjs', import.meta.url), { workerData: { module, name } });
  const [samples] = await once(worker, 'message');
  if (!samples.some((sample) => sample !== 0)) throw new Error('is silent');
  if (!samples.every((sample) => Math.abs(sample) <= 1)) throw new Error('has samples outside -1 to 1');
  const wave = waveFile(samples, rate);
  return name.endsWith('.mp3') ? mp3File(wave) : wave;
}
