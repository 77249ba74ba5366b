// The game module handed to the boot and the runtime record every view reaches through `useRuntime`.
import type { Component, ComputedRef, ShallowRef } from 'vue';
import type {
  ExitDir,
  GameDefinition,
  GameState,
  InputEvent,
  Outcome,
  OutputEvent,
  PageRef,
  PuzzleKinds,
  Spot,
} from '../engine';
import type { EffectsPlayer, VoicePlayer } from '../services/audio';
import type { TextTable } from '../services/locale';
import type { Migrations, ReviewRecord } from '../services/persistence';
import type { PreparedFilm } from '../services/media';
import type { Platform } from '../services/platform';
import type { WalkthroughStep } from './dev/types';
import type { Theme } from '../shared/constants';

// ---------------------------------------------------------------------------
// Game module

/** A game-specific view drawn onto a projected quad of a photograph. */
export interface SurfaceView {
  component: Component;
  /** Size in CSS pixels at which the view is laid out before projection. */
  width: number;
  height: number;
}

export interface GameViews {
  /** Puzzle kind name to its view; built-in views serve the kinds not listed. */
  puzzles: Record<string, Component>;
  /** Surface name, as overlays name it, to its view. */
  surfaces: Record<string, SurfaceView>;
}

export interface FontFaceRef {
  family: string;
  weight: number;
}

/** A sprite-sheet cursor of the scene view. */
export interface CursorSprite {
  /** Address of a horizontal strip of square frames. */
  sheet: string;
  frames: number;
  fps: number;
  /** Hot spot as fractions of the cursor box. */
  hotspot: [number, number];
}

export interface LegalLinks {
  privacy: string;
  terms: string;
}

/** Everything the boot needs to run one game, built by the game's entry code. */
export interface GameModule {
  source: GameDefinition;
  /** Kind name to puzzle kind: the built-in kinds plus the game's own. */
  puzzles: PuzzleKinds;
  views: GameViews;
  /** Translations other than the source language, locale code to table. */
  locales: Record<string, TextTable>;
  /** Locale code to text key to recording address. */
  voices: Record<string, Record<string, string>>;
  fonts: Record<string, FontFaceRef>;
  platform: Platform;
  /** Shown in the settings dialog. */
  version: string;
  walkthrough?: WalkthroughStep[];
  /** Whether the player may choose the light theme. */
  themes: boolean;
  /** Whether first-use tips are shown. */
  tips: boolean;
  links?: LegalLinks;
  /** Store name to listing id; enables review prompts. */
  stores?: Record<string, string>;
  /** Effect name to audio data address, laid over the built-in effects. */
  sounds?: Record<string, string>;
  cursors?: Record<string, CursorSprite>;
  /** Stored format version to the migration that lifts it by one. */
  migrations?: Migrations;
  /** Shows the developer menu. */
  dev?: boolean;
}

// ---------------------------------------------------------------------------
// Runtime records

export const screenNames = ['loading', 'title', 'intro', 'play', 'ending', 'outro'] as const;
export type ScreenName = (typeof screenNames)[number];

export interface DocModal {
  type: 'doc';
  key: number;
  /** Text key, or for an examined item its name key. */
  title: string;
  pages: PageRef[];
  /** Text key or the empty string. */
  caption: string;
  image?: PageRef;
}

export interface PuzzleModal {
  type: 'puzzle';
  key: number;
  id: string;
}

/** Dialogs that carry nothing but their type. */
export const bareModalTypes = ['casefile', 'restart', 'settings', 'quit', 'help', 'pause'] as const;
export type BareModalType = (typeof bareModalTypes)[number];

export interface BareModal {
  type: BareModalType;
  key: number;
}

/** An open dialog; the list is drawn in order, the last on top. */
export type Modal = DocModal | PuzzleModal | BareModal;
export type ModalType = Modal['type'];

/** A dialog as it is asked for; `openModal` stamps its `key`. */
export type ModalRequest = Omit<DocModal, 'key'> | Omit<PuzzleModal, 'key'> | Omit<BareModal, 'key'>;

export type LogKind = 'say' | 'hint';

/** The first-use tips, in the order they are shown. */
export const tipIds = ['look', 'inventory', 'hint'] as const;
export type TipId = (typeof tipIds)[number];

export interface LogEntry {
  id: number;
  kind: LogKind;
  /** Text key, or the text itself when `literal`. */
  key: string;
  literal: boolean;
}

export interface Toast {
  id: number;
  /** Text key of the message. */
  key: string;
  /** Text key of an item name, or the empty string. */
  item: string;
}

export interface OutcomeRecord {
  id: string;
  outcome: Outcome;
  serial: number;
}

/** Where the last hint points. */
export interface Sparkle extends Spot {
  serial: number;
}

/** Warms the browser cache; every address is requested once per page. */
export interface Preloader {
  scene(id: string): void;
  video(url: string): void;
  around(id: string): void;
  /** As the intro begins: the opening film and the start scene's picture made ready. */
  start(): void;
  /** The film's prepared element, handed over to play (or one made now); the caller releases it. */
  takeFilm(url: string): PreparedFilm;
}

// ---------------------------------------------------------------------------
// The runtime

/** Observable fields. Cells are replaced as a whole, never changed in place. */
export interface RuntimeCells {
  /** The localised definition: every text is a text key. */
  game: GameDefinition;
  /** Source-language texts by key. */
  strings: Record<string, string>;
  options: GameModule;
  state: ShallowRef<GameState>;
  screen: ShallowRef<ScreenName>;
  /** Open dialogs, last on top. */
  modals: ShallowRef<Modal[]>;
  /** Item in hand, or the empty string. */
  held: ShallowRef<string>;
  /** Waiting for the second item of a combination. */
  combining: ShallowRef<boolean>;
  /** Item in the inventory's detail panel, or the empty string. */
  selected: ShallowRef<string>;
  /** Narration of this play-through as shown. */
  log: ShallowRef<LogEntry[]>;
  /** At most one. */
  toasts: ShallowRef<Toast[]>;
  outcome: ShallowRef<OutcomeRecord | undefined>;
  sparkle: ShallowRef<Sparkle | undefined>;
  /** Set by the scene view; lags `state.scene` during a transition. */
  shownScene: ShallowRef<string>;
  /** Width over height of the shown photograph; set by the scene view. */
  sceneAspect: ShallowRef<number>;
  /** The opening film is still to be played. */
  opening: ShallowRef<boolean>;
  locale: ShallowRef<string>;
  voiceVolume: ShallowRef<number>;
  effectsVolume: ShallowRef<number>;
  theme: ShallowRef<Theme>;
  /** The theme when the module enables themes, else dark. */
  appearance: ComputedRef<Theme>;
  channel: ShallowRef<string>;
  review: ShallowRef<ReviewRecord>;
  /** Dismissed tip ids. */
  tips: ShallowRef<string[]>;
  sound: EffectsPlayer;
  /** A voice line is audibly playing. */
  speaking: ShallowRef<boolean>;
  voice: VoicePlayer;
  /** Hint lines voiced in this play-through. */
  voiced: ShallowRef<string[]>;
  preload: Preloader;
  hasSave: ShallowRef<boolean>;
  saveFailed: ShallowRef<boolean>;
  crashed: ShallowRef<boolean>;
  /** End id waiting for the dialogs to close, or the empty string. */
  pendingEnd: ShallowRef<string>;
  /** `HH:MM` of the state's ticks, or empty without a clock rule. */
  clock: ComputedRef<string>;
}

/** What the views call. They never run the reducer themselves. */
export interface RuntimeOperations {
  /** Runs the reducer, applies its events in order, starts a save; gives `ok`. */
  dispatch(input: InputEvent): boolean;
  applyEvent(event: OutputEvent): void;
  showToast(key: string, item?: string): void;
  appendLog(kind: LogKind, key: string, literal?: boolean): void;
  openModal(modal: ModalRequest): void;
  closeModal(): void;
  closePuzzle(id: string): void;
  clearModals(): void;
  playEffect(name: string): void;
  playVoice(key: string): void;
  voiceOnce(key: string): void;
  showHint(): void;

  clickHotspot(hotspot: string): void;
  takeExit(dir: ExitDir): void;
  selectItem(item: string): void;
  toggleCombine(): void;
  putAway(): void;
  examineItem(item: string): void;
  sendPuzzleInput(id: string, input: unknown): boolean;
  dismissTip(id: string): void;

  newGame(): Promise<void>;
  beginPlay(): void;
  continueGame(): Promise<void>;
  toTitle(): void;
  recover(resume: boolean): Promise<void>;
  finishGame(): Promise<void>;
  endEpilogue(): Promise<void>;
  resetInterface(): void;

  reviewEligible(): boolean;
  requestReviewAtEnd(): void;
}

export interface Runtime extends RuntimeCells, RuntimeOperations {}
