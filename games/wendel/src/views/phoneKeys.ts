// The phone's screens and keys without the view: what a key press does to the entry.
import { eraseKey } from 'lumo/views/foundation';

export type PhoneScreen = 'lock' | 'home' | 'dial';

const longest: Record<PhoneScreen, number> = { lock: 4, home: 16, dial: 16 };

/** The entry after pressing a key on a screen. */
export function pressed(screen: PhoneScreen, entry: string, key: string): string {
  if (key === eraseKey) return entry.slice(0, -1);
  if (key === '' || entry.length >= longest[screen]) return entry;
  return entry + key;
}

/** Whether the entry is a whole PIN to send. */
export function isFullPin(screen: PhoneScreen, entry: string): boolean {
  return screen === 'lock' && entry.length === longest.lock;
}

/** Four dots, filled for each digit typed. */
export function pinDots(entry: string): string {
  return Array.from({ length: longest.lock }, (_, i) => (i < entry.length ? '●' : '○')).join(' ');
}

/** The number as dialled, a space after every group of four that another digit follows. */
export function groupedNumber(entry: string): string {
  return entry.replace(/(\d{4})(?=\d)/g, '$1 ');
}
