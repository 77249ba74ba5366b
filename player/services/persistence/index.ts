export { mergeStates } from './merge';
export { storageKey } from './records';
export { restoreState, saveVersion, validateState } from './restore';
export { clearSave, loadSave, saveFailedToast, saveGame } from './save';
export {
  applySettings,
  loadSettings,
  loadVoiced,
  storeReview,
  storeSettings,
  storeTips,
  storeVoiced,
  watchSettings,
} from './settings';
export type {
  Migration,
  Migrations,
  RecordName,
  RecordsRuntime,
  ReviewRecord,
  SaveEnvelope,
  SettingsRecord,
} from './types';
