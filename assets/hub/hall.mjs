// The hall's corner buttons, and the bubble in which the baby names a room.
import {
  buttonPair, caption, group, icon, ink, outline, palette, path, picture, roundButton, text, white,
} from '../art/index.mjs';
import { roundButtons } from '../kit/props.mjs';
import { roomEmblem, rooms } from './rooms.mjs';

const { orange, pink } = palette;

/** The tail's tip is at 0.18 of the width, where the hall hangs the bubble from the baby's cheek. */
const bubble =
  path('M33 12Q50 34 72 40H146Q177 40 177 71V158Q177 189 146 189H34Q3 189 3 158V71Q3 42 32 40Q37 28 33 12Z',
  white, outline(pink.base, 5));

export default [
  picture('ui_tskt.png', 180, 192, bubble),
  picture('ui_tskt_wz.png', 150, 26, text('Let’s go to the', 75, 9, 19, ink)),
  rooms.map((room) => [
    picture(`ui_ts_${room.number}.png`, 92, 100, roomEmblem(room, 46, 43, 82)),
    picture(`ui_tskt_wz_${room.number}.png`, 150, 32, text(`${room.name}!`, 75, 15, 25, room.hue.deep)),
  ]),
  roundButtons('ui_gys_1.png', 'ui_gys_2.png', 112, icon('dress', 0, 0, 100), pink),
  buttonPair('ui_btnn_1.png', 'ui_btnn_2.png', 116, 116, (pressed) => [
    group({ x: 14, y: 10 }, roundButton(88, 'grid', { hue: orange, pressed })),
    caption('More', 58, 94, 25, { hue: orange, halo: white }),
  ]),
];
