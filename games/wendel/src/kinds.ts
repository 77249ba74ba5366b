// The puzzle kinds the game uses: the engine's own and the phone.
import type { PuzzleKinds } from 'lumo/engine';
import { builtinPuzzleKinds } from 'lumo/puzzles/kinds';
import { phoneKind } from './phone';

export const wendelKinds: PuzzleKinds = { ...builtinPuzzleKinds, 'wendel.phone': phoneKind };
