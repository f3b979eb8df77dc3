// The bedtime tools on the tray, in the hand and on the baby.
import { group, palette, picture, white } from '../../art/index.mjs';
import { teddy } from '../../baby/index.mjs';
import {
  foldedQuilt, lamp, musicBox, note, pacifierFront, pacifierSide, record, spreadQuilt, toneArm,
} from './tools.mjs';
import { centred } from '../cards.mjs';

const notes = [palette.red, palette.sky, palette.orange, palette.mint].map((hue, i) =>
  centred(`sleep_tool_music_${i + 1}.png`, 64, 64, note(i % 2, white, {}, 7), note(i % 2, hue.shade)));

export default [
  centred('sleep_xzl_wj.png', 104, 128, group({ scale: 0.66 }, teddy())),
  centred('sleep_tool_wj.png', 156, 194, teddy()),
  centred('sleep_xzl_yyh.png', 104, 104, group({ scale: 0.9 }, record)),
  centred('sleep_tool_yyh_2.png', 114, 114, record),
  picture('sleep_tool_yyh_3.png', 156, 176, group({ x: 77, y: 88 }, musicBox)),
  centred('sleep_tool_yyh_1.png', 140, 140, toneArm),
  notes,
  // Its top-left corner must come up to her eyes, which it does when the pacifier below it is at her mouth.
  picture('sleep_xzl_cnz.png', 116, 136, group({ x: 58, y: 82, rotate: -45 }, pacifierSide)),
  centred('sleep_tool_cnz.png', 100, 100, pacifierFront),
  picture('sleep_xzl_bz.png', 120, 112, group({ x: 60, y: 62 }, foldedQuilt)),
  // The empty rows on top keep the quilt below the chin.
  picture('sleep_tool_bz.png', 550, 630, group({ x: 30, y: 44 }, spreadQuilt())),
  centred('sleep_xzl_td.png', 104, 136, lamp),
];
