// What a keypad says after a wrong code: the fail text, and the hint once enough codes were wrong.
import { defaultHintAfter, type KeypadParams } from '../kinds';

/** The texts joined by one space, leaving out whichever is empty. `t` looks a text key up. */
export function keypadMessage(params: KeypadParams, fails: number, t: (key: string) => string): string {
  const fail = params.fail === undefined ? '' : t(params.fail);
  const showsHint = params.hint !== undefined && fails >= (params.hintAfter ?? defaultHintAfter);
  const hint = showsHint ? t(params.hint!) : '';
  return [fail, hint].filter((text) => text !== '').join(' ');
}
