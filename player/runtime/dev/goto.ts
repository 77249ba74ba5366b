// The developer menu's jump: arrive in a scene with what the way there requires.
import { mergeStates } from '../../services/persistence';
import type { Runtime } from '../types';
import { showScenario } from './scenario';
import { runWalkthrough, walkthroughPrefix } from './walkthrough';

/**
 * Plays the shortest part of the module's walkthrough that makes the scene reachable (none when
 * no part does) and jumps there; with `keep`, everything held now is kept as well.
 */
export async function devGoTo(runtime: Runtime, sceneId: string, keep: boolean): Promise<void> {
  const { game, options } = runtime;
  const steps = options.walkthrough ?? [];
  const prefix = walkthroughPrefix(game, options.puzzles, steps, sceneId) ?? [];
  const required = runWalkthrough(game, options.puzzles, prefix).state;
  const state = keep ? mergeStates(runtime.state.value, required) : required;
  await showScenario(runtime, { state, commands: [{ type: 'goto', scene: sceneId }] });
}
