// Reveals transcript lines one character at a time, pausing longer after punctuation.
import { computed, onScopeDispose, type ComputedRef, type InjectionKey, type ShallowRef } from 'vue';

export interface TranscriptLine<K extends string = string> {
  /** Counted by the view that shows it. */
  id: number;
  kind: K;
  /** Already looked up. */
  text: string;
  /** Characters revealed so far. */
  shown: number;
  /** Image address of the asker's face. */
  face?: string;
}

/** Durations in ms. */
export const typewriterTimings = {
  /** After an ordinary character. */
  baseMs: 16,
  /** After these characters instead. */
  pauseMs: {
    ' ': 34,
    ',': 130,
    ';': 150,
    ':': 150,
    '—': 160,
    '.': 280,
    '?': 300,
    '!': 300,
    '…': 380,
  } as Record<string, number>,
  /** Each delay is scaled by a factor drawn uniformly from this range. */
  factor: [0.55, 1.45] as const,
  /** Before a line's first character, when the line before it is of another kind. */
  otherKindMs: 520,
  /** Before a line's first character, after a line of the same kind. */
  sameKindMs: 260,
};

/** A uniform random source in [0, 1). */
export type RandomSource = () => number;

/** Views take their random source from here when one is provided, so tests can seed it. */
export const typewriterRandomKey: InjectionKey<RandomSource> = Symbol('lumo-typewriter-random');

/** The wait after `revealed` was shown, before the next character. */
export function characterDelay(revealed: string, random: RandomSource): number {
  const [low, high] = typewriterTimings.factor;
  const base = typewriterTimings.pauseMs[revealed] ?? typewriterTimings.baseMs;
  return base * (low + (high - low) * random());
}

/** The wait before a line's first character. */
export function lineStartDelay(line: TranscriptLine, before: TranscriptLine | undefined): number {
  return before?.kind === line.kind ? typewriterTimings.sameKindMs : typewriterTimings.otherKindMs;
}

export interface Typewriter {
  /** Some line is not fully shown. */
  busy: ComputedRef<boolean>;
  /** Types on from where it stands; does nothing while a timer is pending. */
  start(): void;
  /** Shows every line in full at once. */
  finish(): void;
}

export interface TypewriterOptions {
  random: RandomSource;
  /** Reduced motion: starting finishes at once. */
  still: () => boolean;
}

/** One typewriter over the lines of one view; its single timer is cancelled when the view goes. */
export function useTypewriter(lines: ShallowRef<TranscriptLine[]>, options: TypewriterOptions): Typewriter {
  let timer: ReturnType<typeof setTimeout> | undefined;
  const typing = () => lines.value.findIndex((line) => line.shown < line.text.length);
  const busy = computed(() => typing() >= 0);

  const step = () => {
    const at = typing();
    if (at < 0) return;
    const line = lines.value[at]!;
    const delay =
      line.shown === 0
        ? lineStartDelay(line, lines.value[at - 1])
        : characterDelay(line.text[line.shown - 1]!, options.random);
    timer = setTimeout(() => {
      timer = undefined;
      lines.value = lines.value.map((each, i) => (i === at ? { ...each, shown: each.shown + 1 } : each));
      step();
    }, delay);
  };

  const finish = () => {
    clearTimeout(timer);
    timer = undefined;
    if (busy.value) lines.value = lines.value.map((line) => ({ ...line, shown: line.text.length }));
  };

  onScopeDispose(() => clearTimeout(timer));
  return {
    busy,
    start() {
      if (timer !== undefined) return;
      if (options.still()) finish();
      else step();
    },
    finish,
  };
}
