// The toy band. A pitched instrument is a function of (hertz, seconds held) that gives one note.

import { sampleRate, tau, at, curve, fade, hiss, mix, shape, silence, strike, tone } from './signal.mjs';

const semitones = { C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11 };
const accidentals = { '': 0, '#': 1, b: -1 };
const highestPartial = 9000;

/** The frequency of a note such as "C5", "F#4" or "Bb3". */
export function pitchOf(note) {
  const parts = /^([A-G])([#b]?)(\d)$/.exec(note);
  if (!parts) throw new Error(`"${note}" is not a note`);
  const [, letter, accidental, octave] = parts;
  return 440 * 2 ** (octave - 4 + (semitones[letter] + accidentals[accidental] - 9) / 12);
}

/** Something that rings: each partial is [multiple of the pitch, strength, seconds to fall to 1/e]. */
function ring(hertz, seconds, partials, rise = 0.002) {
  const signal = silence(seconds);
  for (const [multiple, strength, decay] of partials) {
    if (hertz * multiple > highestPartial) continue;
    const step = (tau * hertz * multiple) / sampleRate;
    const loss = Math.exp(-1 / (decay * sampleRate));
    for (let i = 0, level = strength; i < signal.length; i++, level *= loss) {
      signal[i] += level * Math.sin(step * i);
    }
  }
  return fade(signal, rise, seconds / 3);
}

const woodenBar = [[1, 1, 0.17], [2, 0.08, 0.1], [4, 0.28, 0.04], [9.2, 0.06, 0.012]];
const metalBar = [[1, 1, 0.25], [2, 0.12, 0.15], [2.76, 0.14, 0.06], [5.4, 0.05, 0.025]];
const steelTooth = [[1, 1, 0.6], [1.002, 0.25, 0.7], [2, 0.1, 0.3], [3, 0.04, 0.15], [6.27, 0.1, 0.03]];
const nylonString = [[1, 1, 0.22], [2, 0.55, 0.14], [3, 0.3, 0.09], [4, 0.16, 0.06], [6, 0.06, 0.03]];
const bassString = [[1, 1, 0.35], [2, 0.6, 0.22], [3, 0.3, 0.13], [4, 0.12, 0.08]];
const woodenBlock = [[1, 1, 0.022], [1.58, 0.35, 0.012], [2.6, 0.15, 0.006]];

export const marimba = (hertz) => ring(hertz, 0.6, woodenBar);
export const chime = (hertz) => ring(hertz, 0.9, metalBar);
export const musicBox = (hertz) => ring(hertz, 2.4, steelTooth);
export const ukulele = (hertz, seconds) => ring(hertz, seconds + 0.1, nylonString, 0.004);
export const bass = (hertz, seconds) => ring(hertz, seconds + 0.05, bassString, 0.008);
export const woodBlock = (hertz) => ring(hertz, 0.1, woodenBlock, 0.001);

export function flute(hertz, seconds) {
  const vibrato = (time) => 1 + 0.005 * Math.min(time / 0.4, 1) * Math.sin(tau * 5.2 * time);
  const breath = tone(seconds + 0.03, (time) => hertz * vibrato(time), [1, 0.2, 0.1, 0.02]);
  return fade(shape(breath, curve(seconds, [1, 0.9, 0.7])), 0.03, 0.08);
}

export const shaker = () => strike(hiss(0.09, 5500), 0.012);

/** A struck tone that slides through the given pitches: drops, bubbles, springs and drums. */
export const blip = (seconds, pitches, harmonics = [1, 0.12]) =>
  strike(tone(seconds, curve(seconds, pitches), harmonics), 0.004);

/** Plays notes such as "C5 E5 G5" one after another, `gap` seconds apart. */
export const run = (instrument, notes, gap) =>
  mix(notes.split(' ').map((note, i) => at(i * gap, instrument(pitchOf(note), gap))));
