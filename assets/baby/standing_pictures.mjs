// The hall's toddler: a body with a bare face, and the hair, eyes and mouth that the hall lays on it.
import { group, picture } from '../art/index.mjs';
import { eyes, mouth } from './expressions.mjs';
import { bareHead, frontHair } from './head.mjs';
import { looks } from './looks.mjs';
import { standingBody } from './standing.mjs';

// [left, top, width, height] in the body's picture.
const boxes = {
  body: [0, 0, 444, 500],
  hair: [100, 12, 244, 150],
  eyes: [158, 100, 128, 70],
  mouth: [176, 152, 92, 56],
};

const piece = (name, [left, top, width, height], ...drawing) =>
  picture(name, width, height, group({ x: 222 - left, y: -26 - top, scale: 0.66 }, drawing));

const blinkFrames = ['open', 'half', 'closed'];
const talkFrames = ['smile', 'coo', 'grin', 'oh'];

export default Object.entries(looks).map(([number, look]) => [
  piece(`body_rbody_${number}.png`, boxes.body, standingBody(look), bareHead(look)),
  piece(`body_rtf_${number}.png`, boxes.hair, frontHair(look)),
  blinkFrames.map((lids, i) => piece(`body_ryj_${3 * number - 2 + i}.png`, boxes.eyes, eyes(look.eyes, lids))),
  talkFrames.map((lips, i) => piece(`body_rzb_${4 * number - 3 + i}.png`, boxes.mouth, mouth(lips))),
]);
