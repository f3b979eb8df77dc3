// Everything that a picture's source needs, in one import.
export * from '../pack/entries.mjs';
export * from './icons.mjs';
export * from './lettering.mjs';
export * from './motifs.mjs';
export * from './palette.mjs';
export * from './svg.mjs';
export * from './symbols.mjs';
export * from './widgets.mjs';
