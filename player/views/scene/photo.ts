// Decoding a scene photo off screen before it is shown, with a few retries.
import { photoAttempts, timings } from './constants';

/** The photo's aspect (width ÷ height), or undefined when it could not be decoded. */
export type MeasurePhoto = (url: string) => Promise<number | undefined>;

/** Decodes in an off-screen image; a refused decode still counts when the size is known. */
export const measurePhoto: MeasurePhoto = async (url) => {
  const image = new Image();
  image.src = url;
  try {
    await image.decode();
  } catch {
    // Some browsers refuse to decode very large images yet know their size.
  }
  return image.naturalWidth > 0 && image.naturalHeight > 0
    ? image.naturalWidth / image.naturalHeight
    : undefined;
};

const pause = (ms: number) => new Promise<void>((resolve) => setTimeout(resolve, ms));

export interface LoadPhotoOptions {
  measure?: MeasurePhoto;
  /** Asked before each retry: a change that has been superseded stops trying. */
  current?: () => boolean;
}

/** Up to three attempts, a second apart; gives the aspect, or undefined after the last failure. */
export async function loadPhoto(
  url: string,
  { measure = measurePhoto, current = () => true }: LoadPhotoOptions = {},
) {
  for (let attempt = 1; ; attempt++) {
    const aspect = await measure(url);
    if (aspect !== undefined || attempt === photoAttempts || !current()) return aspect;
    await pause(timings.photoRetry);
    // The view may have gone during the pause: a photo nobody waits for is not fetched again.
    if (!current()) return undefined;
  }
}

/**
 * Whether the zoomed stage spreads the shown photo over more device pixels than it has, so a larger
 * one would be sharper. Unzoomed, the shown photo always stays: the first load is the small one.
 */
export function wantsFullPhoto(
  photoWidth: number,
  stageWidth: number,
  scale: number,
  pixelRatio: number,
): boolean {
  return photoWidth > 0 && scale > 1 && stageWidth * scale * pixelRatio > photoWidth;
}
