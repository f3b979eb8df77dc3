// The synthesiser's building blocks. A signal is a Float32Array of mono samples at sampleRate; times are
// seconds and frequencies hertz.

import { randomStream } from '../art/svg.mjs';

export const sampleRate = 44100;
export const tau = 2 * Math.PI;

export const samplesIn = (seconds) => Math.round(seconds * sampleRate);
export const silence = (seconds) => new Float32Array(samplesIn(seconds));
export const gainOf = (decibels) => 10 ** (decibels / 20);

/** Samples a function of time. */
export function render(seconds, valueAt) {
  const signal = silence(seconds);
  for (let i = 0; i < signal.length; i++) signal[i] = valueAt(i / sampleRate);
  return signal;
}

export function noise(seconds, seed) {
  const random = randomStream(seed);
  return render(seconds, () => 2 * random() - 1);
}

/** The function that eases through evenly spaced values over the given time. */
export function curve(seconds, values) {
  const last = values.length - 1;
  return (time) => {
    const place = Math.min(time / seconds, 1) * last;
    const index = Math.min(Math.floor(place), last - 1);
    const part = place - index;
    return values[index] + (values[index + 1] - values[index]) * part * part * (3 - 2 * part);
  };
}

/** A tone whose pitch is a function of time; `harmonics` holds the strength of each. */
export function tone(seconds, pitchAt, harmonics = [1]) {
  let phase = 0;
  return render(seconds, (time) => {
    phase += (tau * pitchAt(time)) / sampleRate;
    let sum = 0;
    for (let k = 0; k < harmonics.length; k++) sum += harmonics[k] * Math.sin((k + 1) * phase);
    return sum;
  });
}

export function shape(signal, gainAt) {
  const shaped = new Float32Array(signal.length);
  for (let i = 0; i < signal.length; i++) shaped[i] = signal[i] * gainAt(i / sampleRate);
  return shaped;
}

/** Brings a signal in and out smoothly, so that neither end clicks. */
export function fade(signal, rise, fall) {
  const end = (signal.length - 1) / sampleRate;
  const ease = (part) => (part >= 1 ? 1 : Math.sin((Math.max(part, 0) * Math.PI) / 2));
  return shape(signal, (time) => ease(time / rise) * ease((end - time) / fall));
}

/** Makes a signal die away like something struck. */
export function strike(signal, rise = 0.003) {
  const seconds = signal.length / sampleRate;
  const dying = shape(signal, (time) => Math.exp((-5 * time) / seconds));
  return fade(dying, rise, seconds / 4);
}

/** A signal placed in time, for `mix`. */
export const at = (time, signal, gain = 1) => ({ start: samplesIn(time), signal, gain });

export function mix(placed) {
  const sum = new Float32Array(Math.max(...placed.map(({ start, signal }) => start + signal.length)));
  for (const { start, signal, gain } of placed) {
    for (let i = 0; i < signal.length; i++) sum[start + i] += signal[i] * gain;
  }
  return sum;
}

/** A state-variable filter: its three outputs are weighed by `low`, `band` and `high`. */
function filter(signal, hertz, sharpness, { low = 0, band = 0, high = 0 }) {
  const filtered = new Float32Array(signal.length);
  const g = Math.tan((Math.PI * hertz) / sampleRate);
  const damping = 1 / sharpness;
  let first = 0;
  let second = 0;
  for (let i = 0; i < signal.length; i++) {
    const above = (signal[i] - (damping + g) * first - second) / (1 + g * (damping + g));
    const around = g * above + first;
    const below = g * around + second;
    first = g * above + around;
    second = g * around + below;
    filtered[i] = low * below + band * damping * around + high * above;
  }
  return filtered;
}

export const lowPass = (signal, hertz) => filter(signal, hertz, Math.SQRT1_2, { low: 1 });
export const highPass = (signal, hertz) => filter(signal, hertz, Math.SQRT1_2, { high: 1 });
export const bandPass = (signal, hertz, sharpness = 1) => filter(signal, hertz, sharpness, { band: 1 });

/** Soft noise around a frequency: air, water, a brush. */
export const hiss = (seconds, hertz, seed = 1) => lowPass(bandPass(noise(seconds, seed), hertz), 2 * hertz);

const wallDelays = [0.0253, 0.0297, 0.0331, 0.0371, 0.0411, 0.0437];

/** Adds the echo of a small, soft room, which rings on for `tail` seconds. */
export function room(signal, tail, wetness = 0.12) {
  const dull = lowPass(signal, 3500);
  const echoes = wallDelays.map((delay) => {
    const lag = samplesIn(delay);
    const feedback = gainOf((-60 * delay) / tail);
    const echo = new Float32Array(signal.length + samplesIn(tail));
    echo.set(dull, lag);
    for (let i = lag; i < echo.length; i++) echo[i] += feedback * echo[i - lag];
    return at(0, echo, wetness / Math.sqrt(wallDelays.length));
  });
  return mix([at(0, signal), ...echoes]);
}
