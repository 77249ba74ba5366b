// The headless simulator: runs the reducer and remembers which puzzles opened.
import { reduce, startGame } from '../../engine';
import type { GameDefinition, PuzzleKinds } from '../../engine';
import type { Simulator } from './types';

export function simulate(definition: GameDefinition, kinds: PuzzleKinds): Simulator {
  const simulator: Simulator = {
    state: startGame(definition, kinds).state,
    opened: [],
    send(input) {
      const result = reduce(definition, kinds, simulator.state, input);
      simulator.state = result.state;
      for (const event of result.events) if (event.type === 'puzzle') simulator.opened.push(event.id);
      return result.ok;
    },
  };
  return simulator;
}
