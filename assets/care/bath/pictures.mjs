// The bath tools on the tray and in the hand, and the marks that they treat.
import { group, picture } from '../../art/index.mjs';
import { centred } from '../cards.mjs';
import { foam, mud, powderCloud, waterDrop } from './marks.mjs';
import { foldedTowel, heldTowel, hose, powderTub, puff, shampoo, showerHead, soap, soapDish } from './tools.mjs';

export default [
  ['qx_xzl_xfg.png', 'qx_tool_xfg_1.png'].map((name) => picture(name, 100, 150, shampoo())),
  picture('qx_tool_xfg_2.png', 100, 150, shampoo(true)),
  centred('qx_tool_fz.png', 164, 116, soap),
  picture('qx_xzl_fz.png', 104, 110, group({ x: 52, y: 78 }, soapDish)),
  picture('qx_tool_pt.png', 486, 724, hose(), showerHead),
  picture('qx_xzl_mj.png', 123, 170, group({ x: 4, y: 22 }, foldedTowel)),
  picture('qx_tool_mj.png', 164, 176, group({ x: 48, y: 1 }, heldTowel)),
  centred('qx_xzl_pw.png', 120, 136, powderTub),
  // Both are drawn high, so that the puff pats the tummy and not the wrap.
  centred('qx_tool_pw_1.png', 120, 220, group({ y: -56 }, puff)),
  [2, 3].map((frame) =>
    centred(`qx_tool_pw_${frame}.png`, 240, 330, group({ x: 16, y: -62 }, powderCloud(frame * 20)))),

  // A mark's box is its target, so it is larger than the mark.
  centred('qx_tool_zdx_1.png', 120, 110, group({ scale: 0.9 }, mud(20))),
  centred('qx_tool_zdx_2.png', 84, 100, group({ y: 14, scale: 0.85 }, mud(100))),
  centred('qx_tool_zdx_3.png', 84, 84, group({ y: -14, scale: 0.75 }, mud(190))),
  centred('qx_tool_zdx_4.png', 84, 100, group({ y: 14, scale: 0.85 }, mud(300))),
  [1, 2, 3].map((number) => centred(`qx_tool_pp_${number}.png`, 150, 110, foam(number))),
  // The towel wipes with its top, so a drop's box reaches well above it.
  centred('qx_tool_yt_1.png', 200, 120, waterDrop(80, 6, 17)),
  centred('qx_tool_yt_2.png', 200, 120, waterDrop(8, 14, 15), waterDrop(48, 40, 9)),
];
