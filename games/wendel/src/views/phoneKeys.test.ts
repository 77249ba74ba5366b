import { describe, expect, it } from 'vitest';
import { eraseKey } from 'lumo/views/foundation';
import { groupedNumber, isFullPin, pinDots, pressed, type PhoneScreen } from './phoneKeys';

describe('phone keys', () => {
  it.each<[string, PhoneScreen, string, string, string]>([
    ['a digit joins the PIN', 'lock', '12', '7', '127'],
    ['a fifth PIN digit is ignored', 'lock', '1234', '5', '1234'],
    ['erase takes the last digit', 'lock', '123', eraseKey, '12'],
    ['erase on nothing stays empty', 'dial', '', eraseKey, ''],
    ['the empty cell enters nothing', 'dial', '01', '', '01'],
    ['a sixteenth digit is dialled', 'dial', '012345678901234', '5', '0123456789012345'],
    ['a seventeenth is ignored', 'dial', '0123456789012345', '6', '0123456789012345'],
  ])('%s', (_, screen, entry, key, next) => {
    expect(pressed(screen, entry, key)).toBe(next);
  });

  it('sends the PIN with its fourth digit, only on the lock screen', () => {
    expect([isFullPin('lock', '123'), isFullPin('lock', '1234'), isFullPin('dial', '1234')]).toEqual([
      false,
      true,
      false,
    ]);
  });

  it.each([
    ['', '○ ○ ○ ○'],
    ['27', '● ● ○ ○'],
    ['2709', '● ● ● ●'],
  ])('shows %j as %s', (entry, dots) => {
    expect(pinDots(entry)).toBe(dots);
  });

  it.each([
    ['017643029815', '0176 4302 9815'],
    ['0176', '0176'],
    ['01764', '0176 4'],
    ['110', '110'],
  ])('groups %s as %s', (entry, shown) => {
    expect(groupedNumber(entry)).toBe(shown);
  });
});
