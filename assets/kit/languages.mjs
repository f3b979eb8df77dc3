// The string tables. The English wording is the key.
import { textFile } from '../art/index.mjs';

const japanese = {
  Pencil: 'えんぴつ',
  Highlighter: 'けいこうペン',
  'Two-color pen': 'にしょくペン',
  'Two-color Pen': 'にしょくペン',
  Chalk: 'チョーク',
  'Color Pen': 'カラーペン',
  Stamp: 'スタンプ',
  'Save and share': 'ほぞんとシェア',
  Album: 'アルバム',
  Twitter: 'ツイッター',
  Facebook: 'フェイスブック',
  Mail: 'メール',
};

const table = (translate) => Object.keys(japanese).map((key) => `"${key}" = "${translate(key)}";\n`).join('');

export default [textFile('en.txt', table((key) => key)), textFile('jp.txt', table((key) => japanese[key]))];
