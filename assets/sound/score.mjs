// Turns written bars into a loop. A bar is a row of eighth notes: a note starts one, "-" holds it
// and "." is a rest. In an accompaniment, the digits 0 to 4 stand for notes of the bar's chord, and
// several digits together are strummed.

import { pitchOf } from './instruments.mjs';
import { at, fade, mix, room, samplesIn } from './signal.mjs';

/** Each chord's bass note, its answering bass note, and three notes above them. */
const chords = {
  C: 'C3 G2 G3 C4 E4',
  D: 'D3 A2 A3 D4 F#4',
  Dm: 'D3 A2 A3 D4 F4',
  Em: 'E3 B2 G3 B3 E4',
  F: 'F2 C3 A3 C4 F4',
  G: 'G2 D3 G3 B3 D4',
  Gm: 'G2 D3 Bb3 D4 G4',
  Am: 'A2 E3 A3 C4 E4',
  Bb: 'Bb2 F3 Bb3 D4 F4',
};

const strumGap = 0.012;
const offbeatGain = 0.8;

/** The first note waits this long, so that the ends of the file fall in the rest before it. */
const leadIn = 0.04;

/** The notes in a row of eighths, each with its place and length in eighths. */
function notesIn(row) {
  const notes = [];
  row.split(/ +/).forEach((symbol, place) => {
    if (symbol === '-') notes.at(-1).length++;
    else if (symbol !== '.') notes.push({ symbol, place, length: 1 });
  });
  return notes;
}

function pitchesOf(symbol, chord) {
  if (!/^\d+$/.test(symbol)) return [pitchOf(symbol)];
  return [...symbol].map((digit) => pitchOf(chords[chord].split(' ')[digit]));
}

/** An instrument that renders each of its notes only once. */
function remembering(instrument) {
  const notes = new Map();
  return (hertz, seconds) => {
    const key = `${hertz} ${seconds}`;
    if (!notes.has(key)) notes.set(key, instrument(hertz, seconds));
    return notes.get(key);
  };
}

/** One player's notes. Without a `pattern` the player has the melody; `last` replaces it in the last bar. */
function play({ instrument, gain, octave = 0, pattern, last = pattern }, bars, start, time) {
  const sound = remembering(instrument);
  return bars.flatMap(([chord, melody], bar) => {
    const row = (bar === bars.length - 1 ? last : pattern) ?? melody;
    return notesIn(row).flatMap(({ symbol, place, length }) => {
      const offbeat = place % 2 === 1;
      const eighths = (start + bar) * time.eighthsPerBar + place + (offbeat ? time.swing : 0);
      return pitchesOf(symbol, chord).map((hertz, string) =>
        at(
          leadIn + eighths * time.eighth + string * strumGap,
          sound(hertz * 2 ** octave, length * time.eighth),
          offbeat ? gain * offbeatGain : gain,
        ),
      );
    });
  });
}

/**
 * Cuts a performance to its length, with what rings past the end laid under the beginning. Both
 * ends touch zero, so the join cannot click even with a decoder that keeps the MP3 padding.
 */
function closeLoop(signal, seconds) {
  const length = samplesIn(seconds);
  const loop = mix([at(0, signal.subarray(0, length)), at(0, signal.subarray(length))]);
  return fade(loop, 0.01, 0.01);
}

/** Performs sections of `{ bars, players }`, where a bar is [chord, melody]. `tempo` counts quarter notes. */
export function perform({ tempo, eighthsPerBar, swing = 0, echo, sections }) {
  const time = { eighth: 30 / tempo, eighthsPerBar, swing };
  const notes = [];
  let barCount = 0;
  for (const { bars, players } of sections) {
    notes.push(...players.flatMap((player) => play(player, bars, barCount, time)));
    barCount += bars.length;
  }
  return closeLoop(room(mix(notes), echo, 0.16), barCount * eighthsPerBar * time.eighth);
}
