export { mergeStates } from './merge';
export { storageKey } from './records';
export { restoreState, saveVersion, validateState } from './restore';
export { clearSave, loadSave, saveFailedToast, saveGame } from './save';
export { loadRecords } from './bootRecords';
export { applySettings, storeSettings, watchSettings } from './settings';
export { loadVoiced, storeVoiced } from './voiced';
export { loadReview, storeReview } from './review';
export { loadTips, storeTips } from './tips';
export type {
  Migration,
  Migrations,
  RecordName,
  RecordsRuntime,
  ReviewRecord,
  SaveEnvelope,
  SettingsRecord,
} from './types';
