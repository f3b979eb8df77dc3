// Every effect but the baby's voice. Pitched ones keep to C major, so they agree with the tune.

import { randomStream } from '../art/svg.mjs';
import { blip, chime, flute, marimba, pitchOf, run, ukulele, woodBlock } from './instruments.mjs';
import { tau, at, curve, fade, hiss, lowPass, mix, noise, room, shape, strike, tone } from './signal.mjs';
import { yay } from './voice.mjs';

/** `count` little sounds at random times and strengths; `make` is given a number in [0, 1) to vary by. */
function scatter(seconds, count, make) {
  const random = randomStream(count);
  return mix(Array.from({ length: count }, () => at(random() * seconds, make(random()), 0.3 + 0.7 * random())));
}

const beep = (note, seconds) => fade(tone(seconds, () => pitchOf(note), [1, 0.1, 0.06]), 0.008, seconds / 2);

// Buttons

export const bubbleTap = () => room(blip(0.13, [480, 900, 1050]), 0.12);
export const brightTap = () => room(run(marimba, 'G5 C6', 0.07), 0.15);
export const woodenTap = () => room(mix([at(0, woodBlock(pitchOf('G5'))), at(0, blip(0.16, [440, 660, 660]))]), 0.12);

// The care rooms

/** Started anew every five seconds: each fades out as the next fades in. */
export function shower() {
  const overlap = 0.15;
  const seconds = 5 + overlap;
  const drops = scatter(5, 260, (size) => blip(0.04, [700 + 1500 * size, 1100 + 2200 * size]));
  const water = mix([at(0, hiss(seconds, 2600)), at(0, hiss(seconds, 700, 2), 0.7), at(0, drops, 0.22)]);
  return fade(water, overlap, overlap);
}

export function hairDryer() {
  const motor = tone(2, curve(2, [120, 196, 196, 196, 196, 196, 130]), [1, 0.6, 0.3, 0.2]);
  return fade(mix([at(0, hiss(2, 1000)), at(0, motor, 0.05)]), 0.25, 0.4);
}

export function scissors() {
  const snip = mix([at(0, fade(hiss(0.08, 3800), 0.06, 0.01)), at(0.07, woodBlock(2100), 0.5)]);
  return mix([at(0, snip), at(0.22, snip, 0.85)]);
}

export const spray = () => fade(shape(hiss(0.45, 4200), curve(0.45, [1, 0.7, 0.2])), 0.02, 0.15);

/** Lub-dub, with enough overtones to be heard on a phone's speaker. */
export function heartbeat() {
  const thump = (hertz) => blip(0.22, [1.5 * hertz, hertz, 0.85 * hertz], [1, 0.7, 0.4, 0.2]);
  return mix([at(0, thump(95)), at(0.25, thump(115), 0.75)]);
}

export const monitorBeep = () => room(beep('C6', 0.14), 0.2);

export function cheer() {
  const children = [392, 440, 523, 587].map((pitch, i) => at(0.3 + 0.04 * i, yay(pitch), 0.7));
  const claps = scatter(1.5, 46, (hand) => strike(hiss(0.06, 1100 + 900 * hand, Math.round(99 * hand)), 0.001));
  const fanfare = run(chime, 'C5 E5 G5 C6 E6', 0.08);
  return room(mix([at(0, fanfare, 0.7), ...children, at(0.35, fade(claps, 0.1, 0.7), 1.6)]), 0.4);
}

// The mini-games

export const countdown = () => room(mix([at(0, marimba(pitchOf('G5'))), at(0, beep('G4', 0.2), 0.35)]), 0.2);
export const go = () => room(mix([at(0, run(chime, 'C6 E6 G6', 0.03)), at(0, flute(pitchOf('C5'), 0.45), 0.7)]), 0.2);
export const clockTick = () => room(run(woodBlock, 'E6 C6', 0.11), 0.15);

export const rightPick = () => room(run(chime, 'E5 G5 C6 E6', 0.06), 0.2);

/** A kind "uh-oh". */
export const wrongPick = () => room(run(flute, 'G4 E4', 0.17), 0.2);

export const rightSwipe = (notes) =>
  room(mix([at(0, fade(hiss(0.12, 2500), 0.06, 0.06), 0.6), at(0.02, run(marimba, notes, 0.06))]), 0.15);
export const wrongSwipe = () => room(run(ukulele, 'E4 D4 A3', 0.1), 0.2);

/** Heard at every whack, bounce and catch, so it is short and round. */
export const boing = () =>
  room(mix([at(0, blip(0.2, [390, 760, 784, 784])), at(0.05, blip(0.2, [1568, 1568]), 0.2)]), 0.12);
export const jackpot = () => room(run(chime, 'G5 C6 E6 G6 E6 C7', 0.05), 0.2);

export function extraTime() {
  const winding = fade(tone(0.22, curve(0.22, [520, 1320])), 0.02, 0.08);
  return room(mix([at(0, winding, 0.6), at(0.18, run(chime, 'E6 A6', 0.09))]), 0.2);
}

/** A shield or a balloon giving way. */
export const pop = () =>
  room(mix([at(0, strike(hiss(0.05, 1800), 0.001), 2), at(0, blip(0.18, [880, 392, 330]))]), 0.15);

/** A cartoon's "poof", with nothing to startle a child. */
export function poof() {
  const puff = strike(lowPass(noise(0.6, 3), 900), 0.008);
  const sinking = (time) => 330 * Math.exp(-1.8 * time) * (1 + 0.08 * Math.sin(tau * 13 * time));
  const wobble = tone(0.55, sinking, [1, 0.5, 0.2]);
  return room(mix([at(0, puff, 3), at(0, strike(wobble, 0.008), 0.7)]), 0.2);
}

/** The ratchet of a fishing reel, which fills the two seconds until it is started again. */
export function reel() {
  const clicks = Array.from({ length: 28 }, (_, i) => {
    const turn = Math.sin((tau * i) / 7);
    return at(i / 14, woodBlock(1150 + 130 * turn), 0.8 + 0.2 * turn);
  });
  return mix(clicks);
}
