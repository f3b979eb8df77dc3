// The game's colours. Every hue has five tones: `pale` for walls, `light` for highlights,
// `base` for the thing itself, `shade` for its shadow side, `deep` for outlines and lettering.
const hue = (pale, light, base, shade, deep) => ({ pale, light, base, shade, deep });

export const palette = {
  pink: hue('#ffeaf1', '#ffc9dc', '#ff9cc0', '#f272a2', '#c2447a'),
  red: hue('#ffe6e3', '#ffb0aa', '#ff7b7b', '#e8565f', '#b03a4a'),
  peach: hue('#fff1e6', '#ffdcc2', '#ffbf9b', '#f59e78', '#c46d4c'),
  orange: hue('#ffeed6', '#ffcf8f', '#ffab4f', '#f08a30', '#b85f1e'),
  yellow: hue('#fff9dc', '#ffeda0', '#ffd95a', '#f7b733', '#bf7d16'),
  green: hue('#edf9dc', '#c6eb9e', '#93d56b', '#69b74f', '#3f8539'),
  mint: hue('#e2f9f0', '#b2eed9', '#74d9b9', '#45bb9c', '#26856f'),
  sky: hue('#e4f6ff', '#b8e6fc', '#7fcef5', '#4faee3', '#2c7bb3'),
  blue: hue('#e7edff', '#bccdfb', '#89a6f2', '#6481da', '#40529f'),
  lilac: hue('#f4ecff', '#ddc9fa', '#bd9df0', '#9a77d9', '#6a4aa6'),
  wood: hue('#fbebd3', '#f2d0a0', '#e0ac72', '#c48a52', '#8d5a36'),
  brown: hue('#e3c9b8', '#bd9078', '#96654e', '#774b3a', '#553428'),
  cream: hue('#fffdf7', '#fff8e8', '#ffefcf', '#f3dab0', '#c9a674'),
  grey: hue('#f6f5fa', '#e4e2ed', '#c5c2d6', '#9c98b3', '#6b6785'),
  night: hue('#8f93d6', '#6c6fbd', '#4f509c', '#3b3a7d', '#29275a'),
};

export const white = '#ffffff';

/** The darkest colour there is: eyes, small print, and shadows at a low opacity. */
export const ink = '#54384a';

/** The colour `amount` (0 to 1) of the way from one #rrggbb to another. */
export function mix(from, to, amount) {
  const channel = (colour, at) => parseInt(colour.slice(at, at + 2), 16);
  const blend = (at) => Math.round(channel(from, at) * (1 - amount) + channel(to, at) * amount);
  return `#${[1, 3, 5].map((at) => blend(at).toString(16).padStart(2, '0')).join('')}`;
}
