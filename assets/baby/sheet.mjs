import { picture } from '../art/index.mjs';
import { at, onSheet } from './shapes.mjs';

/** The picture of what a drawing in the rig's space shows inside a box of the sheet. */
export const cut = (name, [left, top, width, height], ...drawing) =>
  picture(name, width, height, at(-left, -top, onSheet(drawing)));
