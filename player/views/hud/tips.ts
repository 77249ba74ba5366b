// Which one-time tip the player should see now.
import type { GameState } from '../../engine';
import { tipIds, type ScreenName, type TipId } from '../../runtime';
import { breakpoints, type InputKind } from '../foundation';

const eligible: Record<TipId, (state: GameState) => boolean> = {
  look: () => true,
  inventory: (state) => state.inventory.length > 0,
  hint: (state) => state.journal.length >= 2,
};

export interface TipSituation {
  /** The game module switches tips on. */
  enabled: boolean;
  /** A transition clip is playing. */
  paused: boolean;
  screen: ScreenName;
  opening: boolean;
  modalOpen: boolean;
  windowHeight: number;
  state: GameState;
  dismissed: readonly string[];
}

/** The first eligible tip not yet dismissed, when nothing keeps tips away; otherwise none. */
export function wantedTip(situation: TipSituation): TipId | undefined {
  const { enabled, paused, screen, opening, modalOpen, windowHeight, state, dismissed } = situation;
  // Short windows are left alone so that a card never covers a small photo.
  if (!enabled || paused || screen !== 'play' || opening || modalOpen) return undefined;
  if (windowHeight <= breakpoints.shortMaxHeight) return undefined;
  return tipIds.find((id) => eligible[id](state) && !dismissed.includes(id));
}

export function tipTextKey(id: TipId, input: InputKind): string {
  return id === 'look' ? `ui.tip.look.${input}` : `ui.tip.${id}`;
}
