// Host failures never reach the player: each call gives its fallback instead.

/** Runs host work, turning any failure, thrown or rejected, into the fallback. */
export async function safely<T>(fallback: T, work: () => T | Promise<T>): Promise<T> {
  try {
    return await work();
  } catch {
    return fallback;
  }
}

/** The synchronous form, for the operations the player reads at once. */
export function safelyNow<T>(fallback: T, work: () => T): T {
  try {
    return work();
  } catch {
    return fallback;
  }
}
