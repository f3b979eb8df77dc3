// The whole baby, for any picture that shows her. `look` is the game's look number, 1 to 4; `face` names an entry of
// `expressions`. Place a drawing with group({ x, y, scale }, ...).
import { armPoses, arms, diaper, shadow, torso } from './body.mjs';
import { expression, expressions, tears } from './expressions.mjs';
import { head } from './head.mjs';
import { anyone, looks } from './looks.mjs';
import { at, join, onSheet } from './shapes.mjs';
import { GROUND_Y, standingBody } from './standing.mjs';

export { diaperColours } from './body.mjs';
export { looks, skins } from './looks.mjs';

/** The look to give a picture that stands for whichever child the hall has picked. */
export const ANYONE = 0;
const childOf = (look) => (look === ANYONE ? anyone : looks[look]);
export { teddy } from './teddy.mjs';

const HEAD_CENTRE_Y = 232;

function headWithFace(look, face) {
  const isWeeping = expressions[face].eyes === 'squeezed';
  return join(head(childOf(look)), expression(childOf(look).eyes, expressions[face]), isWeeping && tears(1));
}

/** About the middle of the face: 286 wide, from 174 above it to 134 below. */
export const babyHead = (look, face = 'open') => at(0, -HEAD_CENTRE_Y, headWithFace(look, face));

/** On the 640 × 960 sheet, just where the rooms put her. */
export function lyingBaby(look, face = 'open', { pose = 'rest', withShadow = true } = {}) {
  const { skin } = childOf(look);
  return onSheet(
    withShadow && shadow(armPoses[pose]), torso(skin), headWithFace(look, face), diaper(),
    arms(skin, armPoses[pose]));
}

/** About the ground between her feet: 712 high, from 230 left of it (the waving hand) to 180 right. */
export const standingBaby = (look, face = 'open') =>
  at(0, -GROUND_Y, standingBody(childOf(look)), headWithFace(look, face));

/** The closed diaper about its centre, 238 × 150. */
export const closedDiaper = () => at(0, -578, diaper());
