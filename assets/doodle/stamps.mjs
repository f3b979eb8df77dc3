// The stamps: die-cut stickers, whose white edge sets them off from whatever they are put on.
import { group, icon, picture, spriteSheet } from '../art/index.mjs';

const size = 156;

// One line for each row of the menu.
const subjects = [
  'star', 'red-heart', 'rainbow', 'sun-with-face',
  'cat-face', 'dog-face', 'rabbit-face', 'panda',
  'butterfly', 'lady-beetle', 'front-facing-baby-chick', 'spouting-whale',
  'cherry-blossom', 'tulip', 'strawberry', 'watermelon',
  'lollipop', 'cupcake', 'ribbon', 'crown',
  'balloon', 'automobile', 'rocket', 'unicorn',
];

// A blur cut off sharply grows a shape by the same amount all round.
const dieCut = `<filter id="dieCut" filterUnits="userSpaceOnUse" x="0" y="0" width="${size}" height="${size}">
  <feGaussianBlur in="SourceAlpha" stdDeviation="3.4"/>
  <feColorMatrix values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  0 0 0 22 -1.2"/>
</filter>`;

function sticker(subject) {
  const drawing = icon(subject, size / 2, size / 2, size - 14);
  return [dieCut, group({ filter: 'url(#dieCut)' }, drawing), drawing];
}

export default spriteSheet('DrawResources/stamp/stamp.plist',
  subjects.map((subject, i) => picture(`stamp_${i + 1}.png`, size, size, sticker(subject))));
