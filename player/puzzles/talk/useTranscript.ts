// The transcript of a talk view: lines numbered by the view, scrolled to the end after each one.
import { nextTick, shallowRef, type ShallowRef } from 'vue';
import { useDeviceProfile } from '../../views/foundation';
import type { TranscriptLine } from './typewriter';

export interface Transcript<K extends string> {
  lines: ShallowRef<TranscriptLine<K>[]>;
  /** Appends a line, fully shown unless `typed`. */
  append(kind: K, text: string, options?: { typed?: boolean; face?: string | undefined }): void;
}

export function useTranscript<K extends string>(
  chat: Readonly<ShallowRef<HTMLElement | null>>,
  afterAppend: () => void = () => {},
): Transcript<K> {
  const device = useDeviceProfile();
  const lines = shallowRef<TranscriptLine<K>[]>([]);
  let next = 1;
  return {
    lines,
    append(kind, text, { typed = false, face } = {}) {
      const line: TranscriptLine<K> = { id: next++, kind, text, shown: typed ? 0 : text.length };
      if (face !== undefined) line.face = face;
      lines.value = [...lines.value, line];
      void nextTick(() => {
        const element = chat.value;
        element?.scrollTo?.({ top: element.scrollHeight, behavior: device.scrolling });
        afterAppend();
      });
    },
  };
}

/**
 * The lines a polite live region reads out: the complete lines of the `announced` kinds since the
 * player last spoke, none of those shown when the view opened (up to id `opened`).
 */
export function announcedLines<K extends string>(
  lines: readonly TranscriptLine<K>[],
  announced: readonly K[],
  opened: number,
): TranscriptLine<K>[] {
  const start = lines.findLastIndex((line) => !announced.includes(line.kind)) + 1;
  return lines.slice(start).filter((line) => line.id > opened && line.shown === line.text.length);
}

/** Hands focus to the first enabled choice once drawn, so an answer never leaves it at the dialog's top. */
export function focusFirstChoice(choices: Readonly<ShallowRef<HTMLElement | null>>): void {
  void nextTick(() => choices.value?.querySelector<HTMLElement>('button:not([disabled])')?.focus());
}
