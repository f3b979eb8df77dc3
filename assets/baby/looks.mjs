// The four children. They share one body and differ in skin, hair, eyes and what they wear in the hall.

/** `letter` is the skin's mark in the names of the torso and arm pictures. */
export const skins = {
  fair: { letter: 'w', base: '#ffe0c8', shade: '#fbc9aa', edge: '#e8a584', blush: '#ff8c94' },
  golden: { letter: 'y', base: '#f9d0a0', shade: '#efb884', edge: '#d5955f', blush: '#ff7f7a' },
  brown: { letter: 'b', base: '#bd8058', shade: '#a86b46', edge: '#86502f', blush: '#dd6468' },
};

/** By the game's look number. `faceNumber` is the child's place in the numbered head and face pictures. */
export const looks = {
  1: {
    faceNumber: 3,
    skin: skins.fair,
    hair: { style: 'curl', base: '#f9c957', shade: '#e5a532', shine: '#ffe79e' },
    eyes: { iris: '#3f86d0', glow: '#8fd3fa', brow: '#d1962f' },
    romper: { base: '#7cc4f2', shade: '#57a6df', trim: '#fff3c4' },
  },
  2: {
    faceNumber: 4,
    skin: skins.fair,
    hair: { style: 'pigtails', base: '#dd7a40', shade: '#bb5a2b', shine: '#f6a76b' },
    eyes: { iris: '#3b9466', glow: '#97dfa0', brow: '#bb5a2b', lashes: true },
    freckles: true,
    romper: { base: '#ff9dbb', shade: '#f0779f', trim: '#ffffff' },
  },
  3: {
    faceNumber: 1,
    skin: skins.brown,
    hair: { style: 'puffs', base: '#47302c', shade: '#33201f', shine: '#72504a' },
    eyes: { iris: '#5f3722', glow: '#b9763e', brow: '#47302c', lashes: true },
    romper: { base: '#ffd45e', shade: '#f2b436', trim: '#ffffff' },
  },
  4: {
    faceNumber: 2,
    skin: skins.golden,
    hair: { style: 'fringe', base: '#423a52', shade: '#2e283c', shine: '#756c91' },
    eyes: { iris: '#573a30', glow: '#a8744c', brow: '#54465a' },
    romper: { base: '#86d9b0', shade: '#5cbe92', trim: '#fff3c4' },
  },
};

/** Who a picture that stands for all four children shows: none of them, with no hair and a tone that is no one's skin. */
export const anyone = {
  skin: { base: '#f4eefb', shade: '#e4daf2', edge: '#bcaed6', blush: '#ffb7cb' },
  hair: { style: 'none' },
  eyes: { iris: '#8d82ad', glow: '#c9c0e0', brow: '#bcaed6' },
};
