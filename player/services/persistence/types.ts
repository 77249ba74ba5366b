// The stored records and the part of the player runtime they read and write.
import type { Ref } from 'vue';
import type { GameDefinition, GameState, PuzzleKinds } from '../../engine';
import type { Theme } from '../../shared/constants';
import type { Platform } from '../platform/types';

export type RecordName = 'save' | 'settings' | 'voiced' | 'review' | 'tips' | 'dev.keep-state';

export interface SaveEnvelope {
  version: number;
  state: GameState;
}

export interface SettingsRecord {
  locale: string;
  theme: Theme;
  voiceVolume: number;
  effectsVolume: number;
}

export interface ReviewRecord {
  /** Text keys of the document titles read. */
  docs: string[];
  asked: boolean;
  ended: boolean;
}

/** Takes a stored state of format v and gives one of format v + 1, or nothing to keep it as it was. */
export type Migration = (state: unknown) => unknown;
/** Format version to the migration that lifts a state of that format by one. */
export type Migrations = Readonly<Record<number, Migration>>;

/** The runtime fields the stored records come from and go to; the player runtime has them all. */
export interface RecordsRuntime {
  game: GameDefinition;
  options: {
    platform: Platform;
    puzzles: PuzzleKinds;
    migrations?: Migrations;
  };
  state: Ref<GameState>;
  hasSave: Ref<boolean>;
  saveFailed: Ref<boolean>;
  voiced: Ref<string[]>;
  locale: Ref<string>;
  theme: Ref<Theme>;
  voiceVolume: Ref<number>;
  effectsVolume: Ref<number>;
  channel: Ref<string>;
  review: Ref<ReviewRecord>;
  tips: Ref<string[]>;
}
