// The pictures that particles wear. Each has a darker rim, which keeps it visible on a pastel wall;
// those drawn in white take their colour from the effect.
import { circle, ellipse, outline, palette, picture, sparkle, star, stroke, white } from '../art/index.mjs';

const { lilac, sky, yellow } = palette;
const [face, rim] = ['#fafafa', '#e0b8c0'];  // a rosy rim turns amber under yellow, where grey would look muddy

const texture = (name, ...body) => picture(`particles/${name}.png`, 64, 64, body);

const puffLobes = [[14, 36, 10], [25, 23, 12], [42, 23, 10], [51, 35, 9], [41, 44, 10], [26, 44, 10], [32, 33, 14]];
const puff = (grow, fill) => puffLobes.map(([x, y, r]) => circle(x, y, r + grow, fill));
const curl = 'M12 46C14 22 28 24 32 32S50 42 52 18';

export const textures = {
  twinkle: texture('twinkle', sparkle(32, 32, 28, white, outline(rim, 7))),
  star: texture('star', star(32, 32, 31, rim), star(32, 32, 26, face), ellipse(27, 26, 4, 3, white)),
  streamer: texture('streamer', stroke(curl, rim, 19), stroke(curl, white, 14)),
  droplet: texture('droplet', circle(32, 32, 30, sky.deep), circle(32, 31, 26, sky.base), circle(24, 22, 8, white)),
  talc: texture('talc', puff(2, lilac.base), puff(0, white)),
  milkPowder: texture('milk_powder', circle(32, 32, 30, yellow.base), circle(32, 31, 24, yellow.light)),
};

export default Object.values(textures);
