// The two pieces of music. Each ends on a breath, which is where its loop joins.

import { bass, chime, flute, marimba, musicBox, shaker, ukulele, woodBlock } from './instruments.mjs';
import { perform } from './score.mjs';

const skipping = [
  ['C', 'G4 C5 E5 -  G5 -  E5 -'],
  ['F', 'A5 -  A5 G5 F5 -  .  .'],
  ['G', 'G4 B4 D5 -  F5 -  D5 -'],
  ['C', 'G5 -  G5 F5 E5 -  .  .'],
  ['Am', 'E5 A5 C6 -  B5 A5 E5 -'],
];
const question = [
  ['F', 'F5 A5 C6 -  A5 -  F5 -'],
  ['Dm', 'D5 E5 F5 -  A5 -  F5 E5'],
  ['G', 'D5 -  G5 -  D5 -  .  .'],
];
const answer = [
  ['Dm', 'F5 A5 D6 -  A5 -  F5 -'],
  ['G', 'G5 -  B5 G5 F5 -  D5 -'],
  ['C', 'C5 -  G5 -  C6 .  .  .'],
];
const swaying = [
  ['F', 'A5  - -  -  C6 - A5 -'],
  ['Em', 'G5  - -  -  E5 - G5 -'],
  ['Dm', 'F5  - E5 F5 A5 - F5 -'],
  ['C', 'E5  - -  -  C5 - .  .'],
  ['F', 'A5  - -  -  C6 - D6 -'],
  ['Am', 'C6  - B5 A5 E5 - -  -'],
  ['D', 'F#5 - A5 -  D6 - C6 -'],
  ['G', 'B5  - A5 -  G5 - .  .'],
];

const lead = { instrument: marimba, gain: 1 };
const whistle = { instrument: flute, gain: 0.42 };
const twinkle = { instrument: chime, gain: 0.2, octave: 1 };
const oompah = { instrument: bass, gain: 0.55, pattern: '0 - . . 1 - . .', last: '0 - 1 - 0 . . .' };
const strum = { instrument: ukulele, gain: 0.22, pattern: '. . 234 . . 43 234 .', last: '. . 234 . 234 . . .' };
const ripple = { instrument: marimba, gain: 0.3, octave: 1, pattern: '2 3 4 3 2 3 4 3' };
const shaking = { instrument: shaker, gain: 0.35, pattern: '0 0 0 0 0 0 0 0', last: '0 0 0 0 0 . . .' };
const clop = { instrument: woodBlock, gain: 0.14, octave: 2, pattern: '. . 2 . . . 3 3', last: '. . 2 . 3 . . .' };

/** The tune of the house: a marimba skips along, and a flute takes the middle. */
export const playtime = () =>
  perform({
    tempo: 116,
    eighthsPerBar: 8,
    swing: 0.22,
    echo: 0.7,
    sections: [
      { bars: [...skipping, ...question], players: [lead, oompah, strum] },
      { bars: [...skipping, ...answer], players: [lead, twinkle, oompah, strum, shaking] },
      { bars: swaying, players: [whistle, ripple, oompah, shaking] },
      {
        bars: [...skipping, ...answer],
        players: [lead, { ...whistle, gain: 0.25, octave: -1 }, twinkle, oompah, strum, shaking, clop],
      },
    ],
  });

const rocking = [
  ['F', 'A5 - C6 -  F6 -'],
  ['Am', 'E6 - -  D6 C6 -'],
  ['Bb', 'D6 - F6 -  D6 -'],
];
const yawning = [
  ['F', 'C6  - -  -  -  -'],
  ['Gm', 'Bb5 - D6 -  G6 -'],
  ['F', 'F6  - -  C6 A5 -'],
  ['Gm', 'Bb5 - A5 -  G5 A5'],
  ['C', 'G5  - -  -  -  -'],
];
const asleep = [
  ['Dm', 'A6  - -  -  F6 -'],
  ['Gm', 'G6  - -  F6 D6 -'],
  ['F', 'C6  - F6 -  A5 -'],
  ['C', 'G5  - C6 -  E6 -'],
  ['F', 'F6  - -  -  -  -'],
];

/** A slow waltz for the music box. */
export const lullaby = () =>
  perform({
    tempo: 88,
    eighthsPerBar: 6,
    echo: 1.2,
    sections: [
      {
        bars: [...rocking, ...yawning, ...rocking, ...asleep],
        players: [
          { instrument: musicBox, gain: 1 },
          { instrument: musicBox, gain: 0.45, octave: 1, pattern: '0 . 2 3 4 .', last: '0234 . . . . .' },
        ],
      },
    ],
  });
