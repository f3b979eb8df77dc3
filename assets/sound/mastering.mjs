// Brings a signal to the pack's loudness.

import { fade, gainOf, highPass, samplesIn, shape } from './signal.mjs';

const commonLoudness = gainOf(-17);
const ceiling = gainOf(-4);

/** The RMS of the loudest fifth of a second, less the bass, which the ear counts for little. */
function loudnessOf(signal) {
  const heard = highPass(signal, 150);
  const span = samplesIn(0.2);
  let energy = 0;
  let most = 0;
  for (let i = 0; i < heard.length; i++) {
    energy += heard[i] ** 2 - (i >= span ? heard[i - span] ** 2 : 0);
    most = Math.max(most, energy);
  }
  return Math.sqrt(most / span);
}

/** Sets the loudness to the pack's plus `trim` decibels, as far as the ceiling on peaks allows. */
export function level(signal, trim) {
  const peak = signal.reduce((most, sample) => Math.max(most, Math.abs(sample)), 0);
  const gain = Math.min((commonLoudness * gainOf(trim)) / loudnessOf(signal), ceiling / peak);
  return fade(shape(signal, () => gain), 0.001, 0.005);
}
