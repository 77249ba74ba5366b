// The host services the player reaches through one platform object.
import type { Theme } from '../../shared/constants';

/** Text records under text keys. None of these ever rejects. */
export interface PlatformStorage {
  /** The stored text, or nothing when absent or unreadable. */
  read(key: string): Promise<string | undefined>;
  /** True when stored, false on any failure. */
  write(key: string, text: string): Promise<boolean>;
  remove(key: string): Promise<void>;
}

/** Every operation turns its failures into a fixed fallback; none fails towards the caller. */
export interface Platform {
  kind: string;
  storage: PlatformStorage;
  canFullscreen: boolean;
  toggleFullscreen(): Promise<void>;
  canQuit: boolean;
  quit(): Promise<void>;
  /** The user's preferred languages, most preferred first. */
  locales(): string[];
  /** The distribution channel. */
  channel(): Promise<string>;
  openUrl(address: string): Promise<void>;
  requestReview(): Promise<void>;
  /** Makes the host follow the theme. */
  appearance(theme: Theme): Promise<void>;
  /** Calls the handler when the host's back button is pressed. */
  onBack(handler: () => void): Promise<void>;
  exit(): Promise<void>;
  /** Web only: a language handed over in the page address, or empty. */
  takeLocale?(): string;
}
