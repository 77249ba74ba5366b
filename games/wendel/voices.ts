// The game's voice table, from the recordings `npm run voices` makes; a key without one is silent.
import { voiceTable } from 'lumo/services/audio';

const recordings = import.meta.glob<string>('./assets/voice/*/*.mp3', {
  eager: true,
  query: '?no-inline',
  import: 'default',
});

export const voices = voiceTable(recordings);
