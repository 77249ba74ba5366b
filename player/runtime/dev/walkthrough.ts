// Replays a walkthrough headlessly and reports every step that did not work.
import { findRoute, visibleHotspots } from '../../engine';
import type { GameDefinition, PuzzleKinds } from '../../engine';
import { simulate } from './simulate';
import type { PuzzlePlay, Simulator, WalkthroughResult, WalkthroughStep } from './types';

/** A failing step does not stop the run. */
export function runWalkthrough(
  definition: GameDefinition,
  kinds: PuzzleKinds,
  steps: WalkthroughStep[],
): WalkthroughResult {
  const simulator = simulate(definition, kinds);
  const errors: string[] = [];
  const snapshots = steps.map((step, number) => {
    simulator.opened = [];
    errors.push(...runStep(definition, simulator, step).map((error) => `step ${number}: ${error}`));
    return {
      flags: [...simulator.state.flags].sort(),
      inventory: [...simulator.state.inventory].sort(),
    };
  });
  return { snapshots, errors, state: simulator.state };
}

/** The shortest leading part of the steps after which the scene is reached or reachable, or nothing. */
export function walkthroughPrefix(
  definition: GameDefinition,
  kinds: PuzzleKinds,
  steps: WalkthroughStep[],
  sceneId: string,
): WalkthroughStep[] | undefined {
  for (let length = 0; length <= steps.length; length++) {
    const prefix = steps.slice(0, length);
    const { state } = runWalkthrough(definition, kinds, prefix);
    if (state.visited.includes(sceneId) || findRoute(definition, state, sceneId) !== undefined) return prefix;
  }
  return undefined;
}

/** The step's problems, without the step number. */
function runStep(definition: GameDefinition, simulator: Simulator, step: WalkthroughStep): string[] {
  switch (step.op) {
    case 'click':
    case 'use': {
      // The walkthrough lists only meaningful actions; walking between rooms is a jump.
      simulator.send({ type: 'goto', scene: step.scene });
      const visible = visibleHotspots(definition, simulator.state).some((hotspot) => hotspot.id === step.hs);
      if (!visible) return [`hotspot ${step.hs} not visible in ${step.scene}`];
      const errors: string[] = [];
      if (step.op === 'click') {
        simulator.send({ type: 'click', hotspot: step.hs });
      } else if (!simulator.send({ type: 'use', item: step.item, hotspot: step.hs })) {
        errors.push(`using ${step.item} on ${step.hs} had no effect`);
      }
      for (const play of step.puzzles ?? []) errors.push(...playPuzzle(simulator, play));
      return errors;
    }
    case 'combine':
      return simulator.send({ type: 'combine', a: step.a, b: step.b })
        ? []
        : [`combining ${step.a} and ${step.b} had no effect`];
    case 'puzzle':
      sendInputs(simulator, step);
      return [];
  }
}

function playPuzzle(simulator: Simulator, play: PuzzlePlay): string[] {
  const at = simulator.opened.indexOf(play.id);
  if (at < 0) return [`puzzle ${play.id} did not open`];
  simulator.opened.splice(at, 1);
  sendInputs(simulator, play);
  return [];
}

function sendInputs(simulator: Simulator, play: PuzzlePlay): void {
  for (const input of play.inputs) simulator.send({ type: 'puzzle', id: play.id, input });
}
