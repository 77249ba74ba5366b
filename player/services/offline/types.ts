/** What the build tells the offline worker about itself. */
export interface OfflineBuild {
  /** Changes whenever any file of the build changes. */
  build: string;
  /** The player page's address, as the worker's scope sees it ("/game/"). */
  page: string;
  /** The player's code, style, fonts and icons, kept at install. */
  precache: string[];
}

/** The worker's script beside the player page; never renamed, so browsers find each new build. */
export const offlineWorkerFile = 'sw.js';
