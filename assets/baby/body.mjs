// The baby lying on her back: torso with legs and pants, arms in their poses, and the diaper she wears.
import { faded, glow, group, heart, ink, palette, stroke, white } from '../art/index.mjs';
import { headSilhouette } from './head.mjs';
import { at, bothSides, dot, filled, heading, join, limb, modelled, outside, oval, shape } from './shapes.mjs';

// Joints are [x, y, radius], for the side on the right of the picture. `twist` turns the hand at the wrist.
export const leg = { hip: [56, 592, 52], knee: [112, 650, 50], ankle: [100, 722, 30] };
const shoulder = [52, 396, 29];
export const armPoses = {
  rest: { shoulder, elbow: [119, 454, 31], wrist: [155, 417, 23] },
  reaching: { shoulder, elbow: [122, 452, 31], wrist: [122, 504, 23], twist: 20 },
  hugging: { shoulder, elbow: [118, 482, 31], wrist: [78, 548, 23], twist: 42 },
};

export const trunk = shape(`M0 340C34 340 40 360 54 369C76 386 82 424 92 456C100 486 110 514 110 556
  C110 612 56 646 0 646C-56 646-110 612-110 556C-110 514-100 486-92 456C-82 424-76 386-54 369C-40 360-34 340 0 340z`);

/** Draws in the foot's own space: the ankle at the origin, the toes towards +x. */
export const atFoot = (...parts) => group({ x: leg.ankle[0], y: leg.ankle[1], rotate: 30 }, parts);
const toes = [[66, 28, 12], [73, 10, 9], [71, -3, 8.5], [64, -13, 8], [54, -19, 7.5]];
const foot = atFoot(limb([8, 18, 26], [42, 10, 29]), toes.map((toe) => dot(...toe)));
const torsoSilhouette = trunk + bothSides(limb(leg.hip, leg.knee, leg.ankle), foot);

const legDetails = (skin) => join(
  glow(126, 650, 32, skin.blush, 0.3),
  stroke('M72 664Q80 672 90 671M90 722Q104 729 120 722', skin.edge, 2.5),
  atFoot(
    glow(58, 8, 28, skin.blush, 0.3),
    stroke('M77 19L66 17M78 3L68 4M72-10L63-5M61-20L55-13', skin.edge, 2.2)));

// She is never without these. They are cut a little smaller than the diaper, so that whatever she wears hides them.
const cotton = { base: palette.lilac.light, shade: palette.lilac.base };
const pantsCut = shape(`M-107 523Q0 549 107 523Q111 542 110 563C79 569 51 602 43 639Q0 654-43 639
  C-51 602-79 569-110 563Q-111 542-107 523z`);
const pantsHems = bothSides(stroke('M0 541Q54 541 112 527M112 562C79 568 51 601 43 641', palette.lilac.pale, 13));
const cottonPants = modelled(pantsCut, cotton, { depth: 7, pattern: pantsHems });

export const torso = (skin) => join(
  modelled(torsoSilhouette, skin, { pattern: oval(0, 352, 70, 26, skin.shade) }),
  bothSides(legDetails(skin), stroke('M104 570Q84 620 34 640', skin.shade, 4)),
  glow(0, 478, 62, white, 0.14),
  stroke('M-6 494Q0 503 7 494', skin.edge, 3.5),
  cottonPants);

// The hand points up from the wrist, thumb to the left.
const fingers = [
  [[-12, -18, 11], [-30, -28, 9]],
  [[-10, -30, 9], [-14, -49, 8]],
  [[1, -32, 9], [1, -53, 8]],
  [[10, -30, 9], [15, -49, 8]],
  [[16, -24, 8], [26, -38, 7]],
];
const hand = oval(0, -20, 25, 22) + join(fingers.map((finger) => limb(...finger)));

const atHand = ({ elbow, wrist, twist = -18 }, ...parts) =>
  group({ x: wrist[0], y: wrist[1], rotate: heading(elbow, wrist) + twist }, parts);

const armSilhouette = (pose) => limb(pose.shoulder, pose.elbow, pose.wrist) + atHand(pose, hand);

/** The arm on the right of the picture. */
export const arm = (skin, pose) => join(
  modelled(armSilhouette(pose), skin, { depth: 7 }),
  atHand(pose,
    glow(0, -22, 20, skin.blush, 0.35),
    stroke('M-15-1Q0 4 15-1M-7-50L-6-41M8-50L7-41M21-42L16-34', skin.edge, 2.2)));

/** Where the arm grows out of the chest, and so has no edge. */
export const armRoot = shape('M0 350H44L46 372Q80 398 84 446L78 474H0z');

export const arms = (skin, pose = armPoses.rest) =>
  outside(headSilhouette + bothSides(armRoot), bothSides(arm(skin, pose)));

export const diaperColours = {
  base: white, shade: '#e2edf8', edge: '#b4cbe4', band: palette.sky.light, tape: palette.yellow,
};

export function diaperFront(colours = diaperColours) {
  const { band, edge } = colours;
  const pants = shape(`M-108 508Q0 534 108 508Q117 536 115 566C82 572 54 604 46 642Q0 660-46 642
    C-54 604-82 572-115 566Q-117 536-108 508z`);
  const pattern = bothSides(stroke('M0 531Q58 531 116 516', band, 26),
    stroke('M118 566C82 572 54 604 46 646', band, 16));
  return join(
    modelled(pants, colours, { depth: 14, pattern }),
    bothSides(stroke('M84 566l5 8M66 582l7 7M52 602l8 5', edge, 2.2)),
    heart(0, 570, 17, palette.pink.base));
}

/** The tape on the right of the picture, stuck down unless it is placed elsewhere. */
export const diaperTape = (place = { x: 86, y: 541, rotate: -10 }) =>
  group(place, modelled(limb([-15, 0, 9], [15, 0, 9]), diaperColours.tape, { depth: 3 }));

export const diaper = () => join(diaperFront(), bothSides(diaperTape()));

/** The soft shadow that the baby casts on whatever she lies on. */
export function shadow(pose = armPoses.rest) {
  const body = oval(0, 232, 128, 132) + torsoSilhouette + bothSides(armSilhouette(pose));
  return faded(0.12, at(3, 10, filled(body, ink, 5)));
}
