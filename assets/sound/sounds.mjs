// Every sound by the name that the game asks for. `trim` is decibels above the common loudness:
// what is heard often or for long lies a little below it.

import { sound } from '../pack/entries.mjs';
import * as effect from './effects.mjs';
import { level } from './mastering.mjs';
import { lullaby, playtime } from './tunes.mjs';
import { cry, laugh } from './voice.mjs';

const levelled = (name, make, trim = 0) => sound(name, () => level(make(), trim));

export default [
  // The game plays music at half volume.
  levelled('game.mp3', playtime, 2),
  levelled('taijiao.mp3', lullaby, 2),

  levelled('sub_button.wav', effect.bubbleTap, -3),
  levelled('main_button.wav', effect.brightTap, -2),
  levelled('button.wav', effect.woodenTap, -3),

  levelled('babycry.mp3', cry, -3),
  levelled('babylaugh.mp3', laugh, -1),
  levelled('cheer.mp3', effect.cheer),
  levelled('shower.mp3', effect.shower, -5),
  levelled('chuifeng.mp3', effect.hairDryer, -5),
  levelled('jianzi.mp3', effect.scissors, -4),
  levelled('penwu.mp3', effect.spray, -5),
  levelled('xintiao.mp3', effect.heartbeat),
  levelled('xindiantu.mp3', effect.monitorBeep, -3),

  levelled('Common_countdown.mp3', effect.countdown),
  levelled('Common_countdown_go.mp3', effect.go),
  levelled('counter.mp3', effect.clockTick, -4),
  // These two are played the other way round from their names.
  levelled('touchWrong.mp3', effect.rightPick),
  levelled('touchCorrect.mp3', effect.wrongPick, -1),
  levelled('slRight1.mp3', () => effect.rightSwipe('C5 G5')),
  levelled('slRight2.mp3', () => effect.rightSwipe('E5 A5')),
  levelled('slRight3.mp3', () => effect.rightSwipe('G5 C6 E6')),
  levelled('slWrong.mp3', effect.wrongSwipe),
  levelled('WhackBoo_normal.mp3', effect.boing, -2),
  levelled('WhackBoo_coin.mp3', effect.jackpot),
  levelled('WhackBoo_time.mp3', effect.extraTime),
  levelled('WhackBoo_baohu.mp3', effect.pop, -2),
  levelled('WhackBoo_boom.mp3', effect.poof),
  levelled('lagan.mp3', effect.reel, -4),
];
