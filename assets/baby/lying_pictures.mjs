// The pieces from which the rooms and the wardrobe put the lying baby together, each cut from the sheet.
import { group, times } from '../art/index.mjs';
import { armPoses, arms, diaper, shadow, torso } from './body.mjs';
import { expression, expressions, tears } from './expressions.mjs';
import { head } from './head.mjs';
import { looks, skins } from './looks.mjs';
import { inside, limb, outside, shape } from './shapes.mjs';
import { cut } from './sheet.mjs';
import { teddy } from './teddy.mjs';

// [left, top, width, height] on the sheet; the game puts each piece's top-left corner there.
const boxes = {
  sheet: [0, 0, 640, 960],
  head: [174, 58, 286, 310],
  face: [190, 192, 254, 160],
  tears: [224, 268, 186, 84],
  torso: [108, 300, 416, 640],
  arms: [93, 348, 448, 296],
  bedArms: [100, 332, 434, 310],
  diaper: [198, 503, 238, 154],
};

/** Each family of face pictures lists a look's expressions; the looks follow one another in it. */
const faceFamilies = {
  zc_zc: ['open'],
  zy_zy: ['half', 'closed'],
  kx_kx: ['smiling', 'laughing'],
  dk_dk: ['sad', 'sobbing', 'crying'],
  hn_hn: ['hungry', 'drinking', 'swallowing'],
};

/** Talking and hurting exist once, for all looks. */
const sharedFaces = {
  'body_bq.png': { ...expressions.open, mouth: 'smile' },
  'body_bq_jj_1.png': expressions.open,
  'body_bq_jj_2.png': expressions.hungry,
  'body_bq_jj_3.png': { ...expressions.open, mouth: 'grin' },
  'body_bq_jj_4.png': { ...expressions.open, mouth: 'murmur' },
  'body_bq_tk_1.png': { ...expressions.sobbing, mouth: 'pout' },
  'body_bq_tk_2.png': { ...expressions.sad, mouth: 'sob' },
};

const facePictures = ({ faceNumber, eyes }) => Object.entries(faceFamilies).map(([family, faces]) =>
  faces.map((face, i) => cut(`body_${family}_${(faceNumber - 1) * faces.length + i + 1}.png`, boxes.face,
    expression(eyes, expressions[face]))));

// The dragged teddy comes to rest just here, and is hidden when the last frame of the hug takes it over.
const huggedTeddy = group({ x: -5, y: 532, rotate: 30 }, teddy());
const earOverArm = inside(limb([64, 490, 26], [50, 506, 22]), huggedTeddy);

// The clinic's arrows lie on the torso, under the arms. Where the arms never move, the shoulder that would hide them
// belongs to the torso; the two pieces overlap by `lap`.
const shoulder = (lap = 0) => shape(`M0 340H${102 + lap}V${442 + lap}H0z`);

const bodyPictures = (skin) => [
  cut(`body_st${skin.letter}.png`, boxes.torso, torso(skin), inside(shoulder(4), arms(skin))),
  cut(`body_sb${skin.letter}.png`, boxes.arms, outside(shoulder(), arms(skin))),
  cut(`body_sleep_st${skin.letter}.png`, boxes.torso, torso(skin)),
  cut(`body_sleep_sb${skin.letter}_1.png`, boxes.bedArms, arms(skin)),
  cut(`body_sleep_sb${skin.letter}_2.png`, boxes.bedArms, arms(skin, armPoses.reaching)),
  cut(`body_sleep_sb${skin.letter}_3 2.png`, boxes.bedArms, huggedTeddy, arms(skin, armPoses.hugging), earOverArm),
];

export default [
  Object.values(looks).map((look) =>
    [cut(`body_rl_${look.faceNumber}.png`, boxes.head, head(look)), facePictures(look)]),
  Object.entries(sharedFaces).map(([name, parts]) => cut(name, boxes.face, expression(looks[4].eyes, parts))),
  Object.values(skins).map(bodyPictures),
  times(3, (frame) => cut(`body_dk_yl_${frame + 1}.png`, boxes.tears, tears(frame))),
  cut('body_nb.png', boxes.diaper, diaper()),
  ['ui_rwyy_1.png', 'ui_rwyy_2.png'].map((name) => cut(name, boxes.sheet, shadow())),
  cut('ui_rwyy_.png', boxes.sheet, shadow(armPoses.hugging)),
];
