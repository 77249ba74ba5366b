// Clock, score, rank and objectives.
import { conditionsHold } from './conditions';
import { entryOf } from './records';
import type { GameDefinition, GameState, ObjectiveView, Rank } from './types';

/** Minutes after midnight, stopping at the cap; nothing without a clock rule. */
export function clockMinutes(definition: GameDefinition, ticks: number): number | undefined {
  const clock = definition.rules.clock;
  if (clock === undefined) return undefined;
  return Math.min(clock.start + Math.floor(ticks / clock.ticksPerMinute), clock.cap);
}

/** `HH:MM`; hours are not wrapped at 24. The empty string without a clock rule. */
export function clockText(definition: GameDefinition, ticks: number): string {
  const minutes = clockMinutes(definition, ticks);
  if (minutes === undefined) return '';
  const twoDigits = (n: number) => String(n).padStart(2, '0');
  return `${twoDigits(Math.floor(minutes / 60))}:${twoDigits(minutes % 60)}`;
}

export function optionalFound(definition: GameDefinition, state: GameState): number {
  const flags = definition.rules.score?.optional?.flags ?? [];
  return flags.filter((flag) => state.flags.includes(flag)).length;
}

/** 0 to 100; the optional part rounds halves up. */
export function scoreOf(definition: GameDefinition, state: GameState): number {
  const rule = definition.rules.score;
  if (rule === undefined) return 0;
  const optionalCount = rule.optional?.flags.length ?? 0;
  const optional =
    optionalCount > 0
      ? Math.round(((rule.optional?.weight ?? 0) * optionalFound(definition, state)) / optionalCount)
      : 0;
  const penalty = rule.penalty
    ? Math.min((entryOf(state.counters, rule.penalty.counter) ?? 0) * rule.penalty.each, rule.penalty.max)
    : 0;
  const raw = rule.base + optional + rule.bonus - penalty;
  return Math.min(Math.max(raw, 0), 100);
}

/** The first rank whose `min` the score reaches, else the last; nothing without ranks. */
export function rankOf(definition: GameDefinition, state: GameState): Rank | undefined {
  const score = scoreOf(definition, state);
  return definition.ranks.find((rank) => rank.min <= score) ?? definition.ranks.at(-1);
}

export function objectivesOf(definition: GameDefinition, state: GameState): ObjectiveView[] {
  return definition.objectives
    .filter((objective) => conditionsHold(state, objective.if))
    .map((objective) => ({ text: objective.text, done: conditionsHold(state, objective.done) }));
}
