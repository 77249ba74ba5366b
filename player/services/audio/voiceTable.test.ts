import { describe, expect, it } from 'vitest';
import { voiceTable } from './voiceTable';

describe('voiceTable', () => {
  it('files each recording under its folder as locale and its name as text key', () => {
    expect(
      voiceTable({
        './assets/voice/de-DE/hint.1.mp3': '/assets/hint.1-a1.mp3',
        './assets/voice/de-DE/scene.bedroom_desk.phone.click.b1.journal.mp3': '/assets/p-b2.mp3',
        '/game/voice/ru-RU/story.first_journal.mp3': '/assets/s-c3.mp3',
        'voice/en-US/hint.2.mp3': '/assets/hint.2-d4.mp3',
      }),
    ).toEqual({
      'de-DE': {
        'hint.1': '/assets/hint.1-a1.mp3',
        'scene.bedroom_desk.phone.click.b1.journal': '/assets/p-b2.mp3',
      },
      'ru-RU': { 'story.first_journal': '/assets/s-c3.mp3' },
      'en-US': { 'hint.2': '/assets/hint.2-d4.mp3' },
    });
  });

  it.each([
    './assets/voice/hint.1.mp3',
    './assets/voice/de-DE/extra/hint.1.mp3',
    './assets/voice/de-DE/hint.1.wav',
    './assets/voices/de-DE/hint.1.mp3',
    './assets/invoice/de-DE/hint.1.mp3',
  ])('leaves out %s', (path) => {
    expect(voiceTable({ [path]: '/x.mp3' })).toEqual({});
  });
});
