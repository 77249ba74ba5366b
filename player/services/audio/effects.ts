// Interface effects on one audio context, made at the first user gesture and kept for the page's life.
import type { EffectsPlayer, EffectTable } from './types';

/** The built-in effects, a chunk of their own that only the first gesture loads. */
const loadBuiltinEffects = (): Promise<EffectTable> =>
  import('./effects/sounds').then((m) => m.builtinEffects);

/** The game's effects laid over the built-in ones; an empty address silences an effect. */
export function effectTable(builtin: EffectTable, game: EffectTable = {}): EffectTable {
  return Object.fromEntries(Object.entries({ ...builtin, ...game }).filter(([, address]) => address !== ''));
}

/** The bytes after the first comma of a Base64 data address. */
export function dataBytes(address: string): ArrayBuffer {
  const text = atob(address.slice(address.indexOf(',') + 1));
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
  return bytes.buffer;
}

type Decoded = Promise<AudioBuffer | undefined>;

interface AudioSessionHost {
  audioSession?: { type: string };
}

export interface EffectsOptions {
  /** The game module's `sounds`. */
  sounds?: EffectTable;
  /** Where the built-in table comes from; tests give their own. */
  builtin?: () => Promise<EffectTable>;
}

export function createEffectsPlayer({
  sounds,
  builtin = loadBuiltinEffects,
}: EffectsOptions = {}): EffectsPlayer {
  /** Null once the host refused to make one: it is not asked again at every gesture. */
  let context: AudioContext | null | undefined;
  /** Effect name to its pending decoding, once the table has loaded. */
  let decoded: Promise<Map<string, Decoded>> | undefined;

  function decodeAll(audio: AudioContext): Promise<Map<string, Decoded>> {
    return builtin()
      .catch((): EffectTable => ({}))
      .then((table) => {
        const entries = Object.entries(effectTable(table, sounds)).map(
          ([name, address]): [string, Decoded] => [
            name,
            Promise.resolve()
              .then(() => audio.decodeAudioData(dataBytes(address)))
              .catch(() => undefined),
          ],
        );
        return new Map(entries);
      });
  }

  return {
    unlock() {
      if (context === undefined) {
        if (typeof AudioContext !== 'function') return;
        const session = (globalThis.navigator as AudioSessionHost | undefined)?.audioSession;
        if (session !== undefined) session.type = 'ambient';
        try {
          context = new AudioContext();
        } catch {
          context = null;
          return;
        }
        decoded = decodeAll(context);
      }
      if (context === null) return;
      // A context the browser suspended (or made suspended) comes back with each gesture.
      if (context.state !== 'running') context.resume().catch(() => undefined);
    },

    play(name, volume) {
      const audio = context;
      if (!audio || decoded === undefined) return;
      void decoded
        .then((table) => table.get(name))
        .then((buffer) => {
          if (buffer === undefined) return;
          const source = audio.createBufferSource();
          const gain = audio.createGain();
          source.buffer = buffer;
          gain.gain.value = volume;
          source.connect(gain).connect(audio.destination);
          source.start();
        })
        .catch(() => undefined);
    },

    context: () => context ?? undefined,
  };
}
