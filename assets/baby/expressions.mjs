// Eyes, brows and mouth. They hold no skin colour, so any of them sits on any head.
import { faded, group, stroke } from '../art/index.mjs';
import { at, bothSides, dot, flipped, inside, join, oval, shape } from './shapes.mjs';

const LASH = '#46292a';
const MOUTH = '#9c3544';
const TONGUE = '#ff8d9b';
const TEAR = { base: '#a5e1ff', edge: '#63bdf0' };
const EYE = { x: 56, y: 254 };
const MOUTH_Y = 314;

// An eye is drawn about its own centre, with its outer corner to the right.
const roundLid = 'C27 20 15 28 0 28C-14 28-25 21-26 6z';
const raisedLid = 'Q26 22 16 18Q0 12-16 19Q-25 22-26 10z';
const lids = {
  open: { top: 'M-26 6C-27-18-14-29 0-29C16-29 27-16 27 4', bottom: roundLid, lashY: -14 },
  half: { top: 'M-26 6C-22-8-10-12 0-12C12-12 23-6 27 8', bottom: roundLid, lashY: -2 },
  glad: { top: 'M-26 10C-28-16-14-28 0-28C16-28 28-14 27 10', bottom: raisedLid, lashY: -14 },
};

function eyeball({ iris, glow }, side) {
  // The light falls from the upper left on both eyes, so the mirrored eye mirrors its sparkles back.
  const sparkles = dot(-8, -10, 8.5, '#fff') + dot(9, 11, 4, '#fff') + dot(10, -12, 2.2, '#fff');
  const ball = oval(0, 0, 22.5, 26);
  return at(
    -2,
    1,
    oval(0, 0, 24, 27.5, LASH),
    oval(0, 0, 22.5, 26, iris),
    inside(ball, oval(0, 22, 19, 15, glow)),
    oval(0, -2, 14.5, 17, '#2b1a20'),
    side < 0 ? flipped(sparkles) : sparkles);
}

const lashes = (y) => stroke(`M22 ${y}q7-1 11-8M26 ${y + 9}q6 0 10-5`, LASH, 3.2);

const seeingEye = ({ top, bottom, lashY }) => (colours, side) =>
  join(
    inside(shape(top + bottom), oval(0, 0, 32, 32, '#fff'), eyeball(colours, side)),
    stroke(top, LASH, 4.5),
    colours.lashes ? lashes(lashY) : '');

const shutEye = (lid, lashLines) => (colours) =>
  stroke(lid, LASH, 5.5) + (colours.lashes ? stroke(lashLines, LASH, 3.2) : '');

const wellingTear = join(
  shape('M-24 20Q-12 14 0 19Q14 14 28 18Q32 30 14 32Q-22 34-24 20z', TEAR.base),
  stroke('M-12 24H-2', '#fff', 3));

const eyeShapes = {
  open: seeingEye(lids.open),
  half: seeingEye(lids.half),
  glad: seeingEye(lids.glad),
  teary: (colours, side) => seeingEye(lids.open)(colours, side) + wellingTear,
  closed: shutEye('M-24 8Q0 30 26 6', 'M22 11l8 6M13 17l5 8'),
  laughing: shutEye('M-24 12Q0-20 26 12', 'M22 6l10-4M16 0l7-8'),
  squeezed: shutEye('M20-12Q-4-8-20 8Q6 2 26 14', 'M19-12l9-3M24 13l8 1'),
};

const brows = {
  calm: 'M-12-45Q2-52 16-44',
  raised: 'M-12-49Q2-57 16-48',
  worried: 'M-22-49Q-8-38 14-37',
};

function openMouth(outline, { tongueY, teethY }) {
  const teeth = teethY !== undefined && bothSides(shape(`M0.6 ${teethY - 8}h9v12q0 4-4.5 4t-4.5-4z`, '#fff'));
  return join(
    inside(shape(outline), shape(outline, MOUTH), oval(0, tongueY, 19, 13, TONGUE), teeth),
    stroke(outline, MOUTH, 2.5));
}

const pucker = (size) => group({ scale: size }, oval(0, 3, 11, 11, MOUTH), oval(0, 8, 7, 4.5, TONGUE));
const dimples = (x) => faded(0.25, bothSides(stroke(`M${x}-3q4 6 0 13`, MOUTH, 3)));

// A mouth is drawn about the point where bottles and pacifiers meet it.
const mouths = {
  smile: stroke('M-21-4Q0 17 21-4', MOUTH, 4.5) + faded(0.35, stroke('M-6 16Q0 18 6 16', MOUTH, 3)),
  coo: openMouth('M-20-5Q0 0 20-5C19 10 10 17 0 17C-10 17-19 10-20-5z', { tongueY: 19 }),
  murmur: openMouth('M-20-4Q0 3 20-4C16 8 8 12 0 12C-8 12-16 8-20-4z', { tongueY: 19 }),
  grin: openMouth('M-27-7Q0-1 27-7C26 13 14 23 0 23C-14 23-26 13-27-7z', { tongueY: 23, teethY: -3 }),
  laugh: openMouth('M-33-10Q0-3 33-10C33 17 18 31 0 31C-18 31-33 17-33-10z', { tongueY: 28, teethY: -5 }),
  oh: openMouth('M0-8C17-8 17 21 0 21C-17 21-17-8 0-8z', { tongueY: 23 }),
  pout: stroke('M-19 10Q0-9 19 10', MOUTH, 4.5) + faded(0.35, stroke('M-7 15Q0 12 7 15', MOUTH, 3)),
  sob: openMouth('M0-8C18-8 28 6 28 17C28 27 12 21 0 21C-12 21-28 27-28 17C-28 6-18-8 0-8z',
    { tongueY: 24, teethY: -6 }),
  wail: openMouth('M0-12C22-12 34 6 34 22C34 35 14 29 0 29C-14 29-34 35-34 22C-34 6-22-12 0-12z', {
    tongueY: 29,
    teethY: -10,
  }),
  suck: pucker(1) + dimples(22),
  swallow: pucker(0.78) + dimples(26),
};

export const expressions = {
  open: { eyes: 'open', brows: 'calm', mouth: 'coo' },
  half: { eyes: 'half', brows: 'calm', mouth: 'murmur' },
  closed: { eyes: 'closed', brows: 'calm', mouth: 'smile' },
  smiling: { eyes: 'glad', brows: 'raised', mouth: 'grin' },
  laughing: { eyes: 'laughing', brows: 'raised', mouth: 'laugh' },
  sad: { eyes: 'teary', brows: 'worried', mouth: 'pout' },
  sobbing: { eyes: 'squeezed', brows: 'worried', mouth: 'sob' },
  crying: { eyes: 'squeezed', brows: 'worried', mouth: 'wail' },
  hungry: { eyes: 'open', brows: 'raised', mouth: 'oh' },
  drinking: { eyes: 'closed', brows: 'raised', mouth: 'suck' },
  swallowing: { eyes: 'closed', brows: 'calm', mouth: 'swallow' },
};

export function eyes(colours, eyeShape, browShape = 'calm') {
  const eye = (side) => at(EYE.x, EYE.y, eyeShapes[eyeShape](colours, side), stroke(brows[browShape], colours.brow, 4));
  return eye(1) + flipped(eye(-1));
}

export const mouth = (name) => at(0, MOUTH_Y, mouths[name]);

/** `parts` names an eye, a brow and a mouth shape, as the entries of `expressions` do. */
export const expression = (colours, parts) => eyes(colours, parts.eyes, parts.brows) + mouth(parts.mouth);

function teardrop(x, y, scale) {
  const drop = 'M0-14C4-6 10-1 10 5A10 10 0 0 1-10 5C-10-1-4-6 0-14z';
  return group({ x, y, scale }, shape(drop, TEAR.base), stroke(drop, TEAR.edge, 2), oval(-3, 4, 2.4, 4, '#fff'));
}

/** Tears rolling down both cheeks, in frames 0 to 2. */
export function tears(frame) {
  const fall = 14 + 22 * frame;
  const track = faded(0.75, stroke(`M76 274Q81 ${274 + fall / 2} 79 ${270 + fall}`, TEAR.base, 9));
  return bothSides(track, teardrop(78, 272 + fall, 0.85 + 0.15 * frame));
}
