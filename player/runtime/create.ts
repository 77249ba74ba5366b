// Builds the runtime record from a game module.
import { localiseDefinition } from '../engine';
import { interfaceTexts } from '../services/locale';
import { createCells } from './cells';
import { dispatchOperations } from './dispatch';
import { feedbackOperations } from './feedback';
import { flowOperations } from './flow';
import { interactionOperations } from './interaction';
import { modalOperations } from './modals';
import { reviewOperations } from './review';
import { createSerial } from './serial';
import type { GameModule, Runtime } from './types';

/** Localises the definition with the engine's interface texts as defaults; fails on a duplicate text key. */
export function createRuntime(options: GameModule): Runtime {
  const { game, strings } = localiseDefinition(options.source, options.puzzles, interfaceTexts);
  const serial = createSerial();
  // Operations reach each other through the record, so each group stays small and replaceable.
  const runtime = createCells(options, game, strings) as Runtime;
  return Object.assign(
    runtime,
    dispatchOperations(runtime, serial),
    feedbackOperations(runtime, serial),
    modalOperations(runtime, serial),
    interactionOperations(runtime),
    flowOperations(runtime),
    reviewOperations(runtime),
  );
}
