// The pens' pictures and their colour swatches. What the game tints is drawn in white and greys, in a layer of its
// own; its rim is a grey too, so that it comes out as a darker tone of any colour.
import {
  circle, clip, cloud, cutOut, faded, glow, group, heart, line, outline, palette, path, picture, randomStream, rect,
  roundRect, softPolygon, sparkle, stroke, times, white,
} from '../art/index.mjs';

const { blue, cream, grey, pink, sky, wood } = palette;
const shade = '#dcdcdc';
const rim = outline('#b0b0b0', 2.5);

export const rainbow = ['#ff5f6d', '#ffa23e', '#ffd93b', '#6fd35b', '#43b8f5', '#a276f2'];

/** A tintable shape, `d`, with its shaded side. */
const solid = (d, shadeFrom) =>
  [path(d, white), clip(path(d, white), rect(shadeFrom, -99, 99, 198, shade)), path(d, 'none', rim)];
const gleam = (x, top, bottom) => line(x, top, x, bottom, white, 4, { opacity: 0.6 });

// A pen is drawn upright about 0, 0 with its tip down, and then leans as if it were writing.
const leaning = (...drawing) => group({ x: 48, y: 48, rotate: 42, scale: [1.14, 1] }, drawing);
const penLayer = (name, ...drawing) => picture(name, 96, 96, leaning(drawing));

const pencil = [
  penLayer('draw_qbicd.png', solid('M-15-32H15V20L2 48Q0 51-2 48L-15 20Z', 5)),
  penLayer('draw_qbic.png',
    path('M-15 20Q-10 13-5 20Q0 13 5 20Q10 13 15 20L7 37H-7Z', wood.light, outline(wood.shade, 2.5)),
    gleam(-8, -20, 8),
    roundRect(-15, -49, 30, 24, 9, pink.base, outline(pink.shade, 2.5)),
    roundRect(-16, -35, 32, 9, 2, grey.light, outline(grey.shade, 2.5))),
];

const highlighter = [
  penLayer('draw_ygbicd.png', solid('M-7 26H7V38L-7 45Z', 9), solid('M-17 10V-36Q-17-46-7-46H7Q17-46 17-36V10Z', 7)),
  penLayer('draw_ygbic.png',
    path('M-17 8H17Q17 20 10 23V29H-10V23Q-17 20-17 8Z', white, outline(grey.shade, 2.5)),
    gleam(-10, -36, 0), sparkle(2, -18, 12)),
  penLayer('draw_ygbicg.png', glow(0, 40, 17, white, 0.7), sparkle(-30, 16, 11), sparkle(29, 20, 8)),
];

const twoColourPen = [
  penLayer('draw_ssicd1.png', solid('M0-47Q-17-47-17-34V18L-3 47Q-2 49 0 49Z', 9)),
  penLayer('draw_ssicd2.png', solid('M0-47Q17-47 17-34V18L3 47Q2 49 0 49Z', 9)),
  penLayer('draw_ssic.png',
    [-33, 11].map((y) => roundRect(-19, y, 38, 8, 4, white, outline(grey.shade, 2.5))), gleam(-9, -17, 3)),
];

const speckles = (count, width, height, fill, more) => {
  const random = randomStream(3);
  return times(count, () => circle((random() - 0.5) * width, (random() - 0.5) * height, 1 + random(), fill, more));
};

const chalk = [
  penLayer('draw_fbicd.png', solid('M-14-38Q-14-43-9-43H9Q14-43 14-38V32Q14 36 10 38L-9 43Q-14 44-14 38Z', 5),
    group({ y: 16 }, speckles(12, 22, 40, '#b0b0b0')),
    [[-24, 38, 3], [-29, 28, 2], [22, 38, 3], [29, 29, 2]].map((dust) => circle(...dust, white))),
  penLayer('draw_fbic.png',
    roundRect(-16, -32, 32, 28, 3, sky.base, outline(sky.deep, 2.5)),
    stroke('M-11-18Q-5-25 0-18T11-18', white, 3)),
];

const barrel = 'M-16 20V-34Q-16-48 0-48T16-34V20Z';
const rainbowPen = [
  path('M-16 20H16L3 47Q0 51-3 47Z', cream.pale, outline(grey.shade, 2.5)),
  softPolygon([[-5, 38], [5, 38], [0, 48]], 2, rainbow[0]),
  clip(path(barrel, white), rainbow.map((colour, i) => rect(-20, -48 + i * 11.4, 40, 12, colour))),
  path(barrel, 'none', outline(grey.deep, 2)), gleam(-8, -34, 10),
];

const eraser = picture('draw_xp.png', 96, 96,
  group({ x: 49, y: 47, rotate: 42 },
    roundRect(-21, -38, 42, 76, 11, pink.base, outline(pink.deep, 2.5)),
    path('M-22 6V-30Q-22-39-13-39H13Q22-39 22-30V6Z', blue.base, outline(blue.deep, 2.5)),
    rect(-20.5, -12, 41, 8, white), gleam(-12, 15, 27)),
  [[50, 84, 3], [61, 81, 2.5], [70, 85, 2]].map((crumb) => circle(...crumb, pink.shade)));

const swatch = (name, scale, ...drawing) => picture(name, 72 * scale, 84 * scale,
  group({ x: 36 * scale, y: 42 * scale, scale }, drawing));

// A swatch has no untinted layer, so its pale parts are holes through which its cell shows.
const gleamHole = (x, top, bottom) => line(x, top, x, bottom, '#000', 5, { opacity: 0.55 });
const sharpenedWood = 'M-18-8L-10-22H10L18-8Q12 1 6-8Q0 1-6-8Q-12 1-18-8Z';

const swatches = [
  swatch('draw_qbbc.png', 1,
    cutOut([path(sharpenedWood, '#000', { opacity: 0.85 }), gleamHole(-12, 6, 27)],
      solid('M-21 30V-6L-4-36Q0-41 4-36L21-6V30Q21 37 14 37H-14Q-21 37-21 30Z', 8))),
  // The list shows this one at three fifths of its size.
  swatch('draw_scb.png', 5 / 3, glow(0, -22, 20, white, 0.7),
    cutOut(sparkle(0, 13, 15, '#000'), solid('M-8-18V-28L8-36V-18Z', 9),
      solid('M-13-18H13V-12Q21-9 21 2V28Q21 36 13 36H-13Q-21 36-21 28V2Q-21-9-13-12Z', 9))),
  swatch('draw_sscb1.png', 1, circle(0, 0, 28, white)),
  swatch('draw_sscb2.png', 1, cutOut(heart(0, 1, 20, '#000'), circle(0, 0, 31, white, rim))),
  swatch('draw_fbbc.png', 1, group({ y: -3, rotate: 20 }, cutOut(speckles(22, 24, 50, '#000', { opacity: 0.6 }),
    solid('M-16-22Q-16-27-11-29L11-34Q16-35 16-29V28Q16 33 11 33H-11Q-16 33-16 28Z', 7)))),
];

/** What stands in the colour grid's place for the pen that picks its own colours: that pen, drawing a rainbow. */
const rainbowScene = picture('draw_cbd.png', 480, 380,
  rainbow.map((colour, i) => {
    const radius = 196 - i * 21;
    return stroke(`M${226 - radius} 300A${radius} ${radius} 0 0 1 ${226 + radius} 300`, colour, 22);
  }),
  faded(0.9, [[52, 96, 20], [118, 46, 13], [226, 286, 24], [318, 52, 15]].map((place, i) =>
    sparkle(...place, rainbow[(2 * i + 1) % rainbow.length]))),
  cloud(84, 306, 82, sky.light), cloud(372, 312, 76, sky.light),
  group({ x: 412, y: 196, rotate: 20, scale: 2.1 }, path(barrel, white, outline(white, 7)), rainbowPen));

export const penFrames = [
  pencil, highlighter, twoColourPen, chalk, penLayer('draw_sbic.png', rainbowPen), eraser, swatches, rainbowScene,
];
