// Every particle effect. Lengths are points before the node's own scale; angles turn counter-clockwise from the right.
import { palette, particleEffect } from '../art/index.mjs';
import { textures } from './textures.mjs';

const { mint, lilac, orange, pink, red, sky, yellow } = palette;
const partyColours = [pink, yellow, mint, sky, lilac, orange, red].map((hue) => hue.base);
const goldColours = [yellow.base, yellow.base, yellow.light, orange.base];

const everyWay = { angleVariance: 180 };
const tumbling = { rotationVariance: 180, spinVariance: 240 };
const forever = { duration: -1 };

/** All of `count` particles are born within `duration` seconds. */
const burst = (count, duration) => ({ maxParticles: count, duration, emissionRate: count / duration });

const effect = (name, texture, ...settings) =>
  particleEffect(name, Object.assign({ texture: texture.name }, ...settings));

export default [
  // On the tool whose turn it is, and on the task book when it gets a tick.
  effect('jilu_ok.plist', textures.twinkle, burst(18, 0.35), everyWay, {
    life: 0.85, lifeVariance: 0.2, speed: 96, speedVariance: 24, gravityY: 16, spreadX: 20, spreadY: 20,
    startSize: 23, startSizeVariance: 6, endSize: 7, spinVariance: 90, endOpacity: 0.7,
    colors: [yellow.base, yellow.base, yellow.light, pink.base, sky.base],
  }),

  // Around the baby at each change of clothes; shown at half size.
  effect('starEffect.plist', textures.star, burst(36, 0.2), everyWay, tumbling, {
    life: 0.85, lifeVariance: 0.2, speed: 360, speedVariance: 100, gravityY: -140, spreadX: 90, spreadY: 110,
    startSize: 62, startSizeVariance: 18, endSize: 14, endOpacity: 0.6, colors: [yellow.base, ...partyColours],
  }),

  // A party popper over the finished portrait.
  effect('pop.plist', textures.streamer, burst(90, 0.25), tumbling, {
    life: 2.1, lifeVariance: 0.4, angle: 90, angleVariance: 40, speed: 370, speedVariance: 130, gravityY: -330,
    spreadX: 110, startSize: 17, startSizeVariance: 5, endSize: 11, endOpacity: 0.5, colors: partyColours,
  }),

  // On a coin during its half second of flight.
  effect('gold.plist', textures.star, burst(20, 0.4), everyWay, tumbling, {
    life: 0.45, lifeVariance: 0.1, speed: 80, speedVariance: 25, gravityY: -90, spreadX: 8, spreadY: 8,
    startSize: 18, startSizeVariance: 4, endSize: 5, endOpacity: 0.6, colors: goldColours,
  }),

  // The shower, aimed through the point below and left of its head where foam is rinsed off.
  effect('water.plist', textures.droplet, forever, {
    maxParticles: 110, life: 0.6, lifeVariance: 0.12, angle: 230, angleVariance: 17, speed: 135, speedVariance: 25,
    gravityY: -230, spreadX: 6, spreadY: 6, startSize: 5, startSizeVariance: 1.5, endSize: 8, endOpacity: 0.3,
  }),

  // Billows out from behind the powder puff for as long as it is held.
  effect('shuangshenfen.plist', textures.talc, forever, everyWay, {
    maxParticles: 26, life: 1, lifeVariance: 0.2, speed: 56, speedVariance: 14, gravityY: 14, spreadX: 16, spreadY: 10,
    startSize: 20, startSizeVariance: 6, endSize: 36, rotationVariance: 180, spinVariance: 50, endOpacity: 0.1,
  }),

  // One spoonful falling into the bottle; shown at half size.
  effect('pe_powder.plist', textures.milkPowder, burst(110, 0.26), {
    life: 0.32, lifeVariance: 0.02, angle: 270, angleVariance: 5, speed: 720, speedVariance: 70, gravityY: -1800,
    spreadX: 13, spreadY: 5, startSize: 13, startSizeVariance: 4, endSize: 10, endOpacity: 0.8,
  }),
];
