// The baby's voice, by formant synthesis: the harmonics of a gliding pitch, each weighed by how near
// it lies to a resonance of a very small mouth.

import { randomStream } from '../art/svg.mjs';
import {
  at, bandPass, curve, fade, lowPass, mix, noise, render, room, sampleRate, shape, tau,
} from './signal.mjs';

/** The first three formants of each vowel. */
const vowelFormants = {
  oo: [520, 1150, 3300],
  ah: [1100, 1850, 3700],
  eh: [850, 2500, 3800],
  ee: [520, 3100, 4100],
};
const formantShapes = [
  { width: 190, strength: 1 },
  { width: 260, strength: 0.6 },
  { width: 350, strength: 0.25 },
];
const harmonicCount = 10;
const chest = 0.22;

function resonance(hertz, formants) {
  return formantShapes.reduce(
    (sum, { width, strength }, i) => sum + strength / (1 + ((hertz - formants[i]) / width) ** 2),
    0,
  );
}

/** A slow random drift between -1 and 1: no living voice holds its pitch. */
function waver(seconds, seed) {
  const random = randomStream(seed);
  return curve(seconds, Array.from({ length: 2 + Math.ceil(seconds * 70) }, () => 2 * random() - 1));
}

/** One syllable that glides through `pitches`, `vowels` and `levels`, with a `quiver` as in sobbing. */
function syllable({ seconds, pitches, vowels, levels, quiver = 0, breathiness = 0.15 }) {
  const seed = Math.round(pitches[0]);
  const pitchAt = curve(seconds, pitches);
  const waverAt = waver(seconds, seed);
  const mouth = formantShapes.map((_, i) => curve(seconds, vowels.map((vowel) => vowelFormants[vowel][i])));
  let phase = 0;
  const voiced = render(seconds, (time) => {
    const tremble = quiver * (time / seconds) * Math.sin(tau * 8 * time);
    const pitch = pitchAt(time) * (1 + tremble + 0.008 * waverAt(time));
    const formants = mouth.map((formantAt) => formantAt(time));
    phase += (tau * pitch) / sampleRate;
    let sum = chest * Math.sin(phase);
    for (let k = 1; k <= harmonicCount; k++) sum += (resonance(k * pitch, formants) * Math.sin(k * phase)) / k;
    return sum * (1 + 5 * tremble);
  });
  const sound = mix([at(0, voiced), at(0, breath(seconds, vowels.at(-1), seed), breathiness)]);
  return fade(shape(sound, curve(seconds, levels)), 0.015, 0.03);
}

/** Air through the mouth: the "h" of a giggle. */
function breath(seconds, vowel, seed) {
  const air = noise(seconds, seed);
  const hollow = mix(vowelFormants[vowel].map((hertz, i) => at(0, bandPass(air, hertz, 5), formantShapes[i].strength)));
  return fade(lowPass(hollow, 4500), seconds / 2, seconds / 2);
}

/** "Eh, waah": a complaint, never a scream. It is repeated every second. */
export function cry() {
  const sob = syllable({ seconds: 0.12, pitches: [400, 440, 390], vowels: ['eh', 'eh'], levels: [0.4, 0.6, 0.1] });
  const wail = syllable({
    seconds: 0.64,
    pitches: [390, 500, 510, 470, 420, 350],
    vowels: ['oo', 'ah', 'ah', 'ah', 'eh'],
    levels: [0.4, 1, 0.95, 0.7, 0.15],
    quiver: 0.04,
  });
  return room(mix([at(0, sob), at(0.18, wail)]), 0.15);
}

const giggleBeats = [
  { time: 0, seconds: 0.13, pitch: 560, vowel: 'eh', gain: 0.75 },
  { time: 0.19, seconds: 0.11, pitch: 680, vowel: 'eh', gain: 1 },
  { time: 0.36, seconds: 0.1, pitch: 640, vowel: 'ah', gain: 0.95 },
  { time: 0.53, seconds: 0.1, pitch: 580, vowel: 'ah', gain: 0.85 },
  { time: 0.71, seconds: 0.11, pitch: 520, vowel: 'ah', gain: 0.65 },
];

/** A tumbling giggle and a happy coo. It is repeated every two seconds. */
export function laugh() {
  const giggles = giggleBeats.flatMap(({ time, seconds, pitch, vowel, gain }) => {
    const pitches = [0.93 * pitch, 1.04 * pitch, 0.86 * pitch];
    const ha = syllable({ seconds, pitches, vowels: [vowel, vowel], levels: [0.7, 1, 0.15], breathiness: 0.4 });
    return [at(time, breath(0.08, vowel, pitch), 0.4 * gain), at(time + 0.045, ha, gain)];
  });
  const coo = syllable({
    seconds: 0.34,
    pitches: [520, 690, 780, 660],
    vowels: ['eh', 'eh', 'ee'],
    levels: [0.4, 0.8, 0.7, 0.1],
  });
  return room(mix([...giggles, at(1, coo)]), 0.2);
}

/** One child's "yay!". */
export const yay = (pitch) =>
  syllable({
    seconds: 0.8,
    pitches: [0.8, 1.05, 1.08, 1, 0.85].map((part) => part * pitch),
    vowels: ['ee', 'eh', 'eh', 'eh', 'ee'],
    levels: [0.4, 1, 0.9, 0.6, 0.05],
  });
