// The toddler on her feet, waving, in dungarees.
import { glow, groundShadow, heart, palette, stroke, white } from '../art/index.mjs';
import { arm } from './body.mjs';
import { between, bothSides, dot, flipped, join, limb, modelled, oval, shape } from './shapes.mjs';

/** Where her soles touch the ground. */
export const GROUND_Y = 770;

const waving = { shoulder: [62, 402, 31], elbow: [136, 420, 30], wrist: [176, 364, 23] };
const hanging = { shoulder: [62, 402, 31], elbow: [116, 466, 30], wrist: [138, 524, 23] };

const shirtOf = ({ romper }) => ({ base: romper.trim, shade: '#f1e2cf', edge: '#dcc3a8' });

function dressedArm(look, pose) {
  const [x, y] = between(pose.shoulder, pose.elbow, 0.42);
  const sleeve = limb([...pose.shoulder.slice(0, 2), 36], [x, y, 37]);
  return arm(look.skin, pose) + modelled(sleeve, shirtOf(look), { depth: 7 });
}

function legWithShoe({ skin, romper }) {
  const shoe = shape('M20 738C20 712 44 712 58 712C92 712 112 734 110 754C109 768 96 770 64 770C28 770 20 766 20 738z');
  return join(
    modelled(limb([54, 620, 44], [56, 712, 31]), skin, { depth: 0 }),
    glow(58, 672, 26, skin.blush, 0.3),
    modelled(shape('M23 696Q56 706 89 696L88 730H24z'), shirtOf({ romper }), { depth: 0 }),
    modelled(shoe, romper, { pattern: stroke('M14 762Q64 772 116 760', white, 14) }),
    stroke('M34 728Q58 720 86 728', white, 7));
}

function dungarees({ romper }) {
  const cloth = shape(`M-54 432H54C56 470 72 492 102 498C116 540 116 600 106 640Q58 660 10 646L0 622L-10 646
    Q-58 660-106 640C-116 600-116 540-102 498C-72 492-56 470-54 432z`);
  const pocket = shape('M-36 492H36V522C36 560-36 560-36 522z');
  return join(
    bothSides(stroke('M56 366L40 440', romper.shade, 27), stroke('M56 366L40 440', romper.base, 21)),
    modelled(cloth, romper, { pattern: bothSides(stroke('M4 638Q58 652 112 632', romper.trim, 20)) }),
    bothSides(dot(38, 448, 10, palette.yellow.deep), dot(38, 447, 8.5, palette.yellow.light)),
    modelled(pocket, { ...romper, base: romper.trim, shade: romper.trim, edge: romper.shade }),
    heart(0, 519, 18, palette.red.base));
}

/** Everything below the chin. */
export function standingBody(look) {
  const shirt = shape('M0 346C40 346 84 366 90 410L104 520H-104L-90 410C-84 366-40 346 0 346z');
  return join(
    groundShadow(0, GROUND_Y - 4, 150, 20),
    bothSides(legWithShoe(look)),
    modelled(shirt, shirtOf(look)),
    dressedArm(look, hanging),
    flipped(dressedArm(look, waving)),
    oval(0, 356, 44, 24, look.skin.shade),
    dungarees(look));
}
