// The two sound players the runtime holds: `sound` for interface effects, `voice` for recorded lines.

/** Effect name to a data address holding an MP3 file in Base64. */
export type EffectTable = Record<string, string>;

export interface EffectsPlayer {
  /** Creates the audio context on the first user gesture and resumes it on later ones. */
  unlock(): void;
  /** Plays the named effect once; nothing before the first unlock or for an unknown effect. */
  play(name: string, volume: number): void;
  /** The audio context, or nothing before the first unlock or where the host cannot make one. */
  context(): AudioContext | undefined;
}

export interface VoicePlayer {
  /** Tries once to gain the right to play audio. */
  unlock(): void;
  /** Cancels the current or pending line and starts this one after the start delay. */
  play(address: string, volume: number): void;
  /** Cancels a pending line and pauses the playing one. */
  stop(): void;
}
