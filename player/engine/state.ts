import type { GameState } from './types';

export function newState(): GameState {
  return {
    scene: '',
    visited: [],
    flags: [],
    inventory: [],
    journal: [],
    log: [],
    ticks: 0,
    rotation: 0,
    counters: {},
    puzzles: {},
    ended: '',
  };
}

/** Copies every list and map one level deep; journal entries and puzzle states are shared, never changed. */
export function copyState(state: GameState): GameState {
  return {
    ...state,
    visited: [...state.visited],
    flags: [...state.flags],
    inventory: [...state.inventory],
    journal: [...state.journal],
    log: [...state.log],
    counters: { ...state.counters },
    puzzles: { ...state.puzzles },
  };
}
