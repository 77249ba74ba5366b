// Which view draws a puzzle: the game module's view for its kind wins over the built-in one.
import type { Component } from 'vue';
import type { Runtime } from '../../runtime';
import { puzzleOf } from './usePuzzle';

export function puzzleViewFor(runtime: Runtime, builtin: Record<string, Component>, id: string): Component {
  const { type } = puzzleOf(runtime.game.puzzles, id);
  const own = runtime.options.views.puzzles;
  if (Object.hasOwn(own, type)) return own[type]!;
  if (Object.hasOwn(builtin, type)) return builtin[type]!;
  throw new Error(`no view registered for puzzle type ${type}`);
}
