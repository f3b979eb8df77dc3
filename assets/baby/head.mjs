// The head without its expression: face, ears, cheeks and the four hairstyles.
import { faded, glow, group, stroke } from '../art/index.mjs';
import { alongArc, at, bothSides, dot, filled, inside, join, modelled, oval, shape } from './shapes.mjs';

const face = shape(`M0 104C72 104 118 150 119 222C120 244 127 262 127 284C127 336 70 363 0 363
  C-70 363-127 336-127 284C-127 262-120 244-119 222C-118 150-72 104 0 104z`);
const ear = oval(120, 258, 19, 24, null, 12);

/** What the head hides of anything drawn after it that belongs behind it. */
export const headSilhouette = `<g stroke-width="5">${face}${bothSides(ear)}</g>`;

export function bow(colours) {
  const loop = shape('M0 0C8-16 26-22 29-10C31-3 31 5 28 11C23 21 8 14 0 0z');
  return join(
    modelled(bothSides(loop), colours, { depth: 5 }),
    bothSides(stroke('M7-2Q14-6 19-5', colours.shade, 2.5)),
    modelled(dot(0, 0, 7), colours, { depth: 3 }));
}

const ringlet = (x, y, rotate, colour) => group({ x, y, rotate }, stroke('M-7 3A7.5 7.5 0 1 1 5 6', colour, 3));

// Each style gives the silhouette that lies over the face, the strands drawn on it, and what goes behind and on top.
const hairstyles = {
  none: () => ({ front: '' }),

  curl: (hair) => ({
    front: shape(`M-119 240C-134 190-122 130-72 106C-52 96-32 93-16 93C-26 78-14 61 8 62C30 63 38 82 24 90
      C24 80 12 76 8 83C6 88 10 93 18 94C90 98 138 156 119 240C110 226 104 206 102 184C86 182 70 172 60 156
      C54 174 34 186 10 186C20 178 24 168 22 160C4 180-28 186-52 178C-44 173-38 166-36 158
      C-54 176-80 184-102 184C-104 206-110 226-119 240z`),
    strands: join(
      stroke('M60 156Q54 138 42 126M22 160Q22 144 14 130M-36 158Q-30 142-30 130', hair.shade, 3),
      stroke('M-96 150Q-82 124-54 114M76 122Q88 130 96 144', hair.shine, 7)),
  }),

  pigtails: (hair) => ({
    behind: bothSides(
      modelled(
        shape(`M72 122C66 84 96 62 120 76C142 90 144 128 134 160C131 168 133 176 139 180
          C122 186 108 172 104 156z`),
        hair),
      stroke('M104 96Q126 104 122 150', hair.shade, 3),
      stroke('M98 84Q112 80 121 90', hair.shine, 5)),
    front: shape(`M-119 246C-140 170-102 92 0 92C102 92 140 170 119 246C110 232 105 214 104 196
      C74 194 40 178 22 150C20 164 10 176-4 180C0 170-2 160-8 152C-28 180-70 194-104 196
      C-105 214-110 232-119 246z`),
    strands: join(
      stroke('M22 150Q10 124 4 98M-8 152Q-2 126 4 98M44 142Q62 166 92 174M-38 146Q-58 168-90 174', hair.shade, 3),
      bothSides(stroke('M30 113Q46 116 58 126', hair.shine, 7))),
    ornament: bothSides(group({ x: 88, y: 120, rotate: 42, scale: 0.92 }, bow({ base: '#ff9dbb', shade: '#ee6b97' }))),
  }),

  puffs: (hair) => ({
    behind: bothSides(
      modelled(dot(92, 108, 36) + alongArc({ x: 92, y: 108, rx: 32, count: 10 }, (x, y) => dot(x, y, 14)), hair),
      [[84, 84, 0], [110, 92, 60], [118, 118, 120]].map((curl) => ringlet(...curl, hair.shine))),
    front: join(
      shape('M-118 232C-130 150-84 100 0 100C84 100 130 150 118 232C100 180 70 156 0 156C-70 156-100 180-118 232z'),
      alongArc({ y: 220, rx: 113, ry: 113, from: -90, to: 90, count: 15 }, (x, y) => dot(x, y, 15)),
      alongArc({ y: 222, rx: 112, ry: 72, from: -70, to: 70, count: 11 }, (x, y) => dot(x, y, 15))),
    strands: bothSides([[16, 118, 0], [38, 142, 40], [88, 164, 80]].map((curl) => ringlet(...curl, hair.shine))),
    ornament: bothSides(group({ x: 72, y: 124, rotate: 36, scale: 0.92 }, bow({ base: '#ffd95e', shade: '#f0a92e' }))),
  }),

  fringe: (hair) => ({
    behind: modelled(shape('M-6 100C-26 92-36 78-30 70C-18 70-6 78-1 88C0 74 12 62 26 62C30 76 22 92 6 100z'), hair, {
      depth: 4,
    }),
    front: shape(`M-120 248C-144 170-104 92 0 92C104 92 144 170 120 248C110 234 104 210 102 186
      Q84 186 64 182L56 160L50 180Q14 176-22 177L-28 158L-36 178Q-72 181-102 186C-104 210-110 234-120 248z`),
    strands: join(
      stroke('M-88 146Q-70 122-42 115M-22 112H-12M62 121Q78 128 88 144', hair.shine, 7),
      stroke('M56 160Q54 146 46 134M-28 158Q-28 146-24 134', hair.shade, 3)),
  }),
};

const styleOf = ({ hair }) => hairstyles[hair.style](hair);

function cheek({ skin, freckles }) {
  const spots = [[76, 292], [88, 297], [98, 289]];
  return join(
    group({ x: 84, y: 303, scale: [1.3, 1] }, glow(0, 0, 30, skin.blush, 0.7)),
    freckles ? spots.map(([x, y]) => dot(x, y, 2.2, '#d98b62')) : faded(0.6, oval(94, 296, 6, 3.5, '#fff', -20)));
}

/** The head up to its hairline. */
export function bareHead(look) {
  const { skin } = look;
  const { behind = '', front } = styleOf(look);
  return join(
    behind,
    bothSides(modelled(ear, skin, { depth: 5 }), stroke('M126 248Q135 252 129 266', skin.edge, 3)),
    modelled(face, skin, { depth: 8 }),
    inside(face, at(0, 8, filled(front, skin.shade)), bothSides(cheek(look))),
    faded(0.55, oval(0, 285, 11, 7.5, skin.shade)),
    stroke('M-8 288Q0 294 8 288', skin.edge, 3),
    faded(0.55, oval(-2, 282, 4, 2.4, '#fff')));
}

export function frontHair(look) {
  const { front, strands, ornament = '' } = styleOf(look);
  return join(modelled(front, look.hair, { depth: 6 }), strands, ornament);
}

export const head = (look) => bareHead(look) + (look.hair.style === 'none' ? '' : frontHair(look));
