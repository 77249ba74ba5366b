// The whole case played through, finding every optional clue and answering every question right.
import type { WalkthroughStep } from 'lumo/runtime/dev';

/** The right option of each question in the final call, in order. */
export const rightAnswers = [0, 2, 1, 3, 1, 3];

/** The steps up to the call, after which the phone is dialled. */
export const beforeTheCall: WalkthroughStep[] = [
  { op: 'click', scene: 'cu_monitor', hs: 'display' },
  { op: 'click', scene: 'living', hs: 'cushion' },
  { op: 'click', scene: 'living', hs: 'jeans' },
  { op: 'click', scene: 'living', hs: 'tv' },
  { op: 'click', scene: 'living', hs: 'wendel' },
  { op: 'click', scene: 'kitchen_sink', hs: 'mug' },
  { op: 'use', scene: 'kitchen_sink', hs: 'mug', item: 'blister' },
  { op: 'click', scene: 'kitchen_sink', hs: 'under_sink' },
  { op: 'click', scene: 'kitchen_window', hs: 'handle' },
  { op: 'click', scene: 'hall_coats', hs: 'tote' },
  { op: 'click', scene: 'hall_coats', hs: 'puffer' },
  { op: 'click', scene: 'hall_sideboard', hs: 'scissors' },
  { op: 'click', scene: 'hall_sideboard', hs: 'thread' },
  { op: 'use', scene: 'living', hs: 'wendel', item: 'scissors' },
  { op: 'click', scene: 'hall_sideboard', hs: 'frame' },
  { op: 'click', scene: 'hall_coats', hs: 'backpack', puzzles: [{ id: 'backpack', inputs: ['317'] }] },
  { op: 'use', scene: 'hall_sideboard', hs: 'glasses', item: 'pawn_ticket' },
  { op: 'click', scene: 'hall_sideboard', hs: 'box' },
  { op: 'click', scene: 'kitchen_sink', hs: 'rooster' },
  { op: 'click', scene: 'kitchen_dining', hs: 'chair_grey' },
  { op: 'click', scene: 'kitchen_pantry', hs: 'choc' },
  { op: 'click', scene: 'kitchen_pantry', hs: 'towels' },
  { op: 'use', scene: 'kitchen_pantry', hs: 'choc', item: 'tea_towel' },
  { op: 'use', scene: 'kitchen_sink', hs: 'toaster', item: 'note3' },
  { op: 'click', scene: 'bedroom_nightstand', hs: 'fox' },
  { op: 'click', scene: 'bedroom_nightstand', hs: 'manga' },
  { op: 'click', scene: 'hall_turntable', hs: 'record' },
  { op: 'click', scene: 'bedroom', hs: 'jeans_mirror' },
  { op: 'click', scene: 'hall_sideboard', hs: 'glasses' },
  { op: 'click', scene: 'hall_sideboard', hs: 'earring_real' },
  { op: 'click', scene: 'bedroom_bed', hs: 'pillow' },
  { op: 'click', scene: 'bedroom_bed', hs: 'pillow', puzzles: [{ id: 'diary', inputs: ['432'] }] },
  { op: 'click', scene: 'hall_turntable', hs: 'robot' },
  { op: 'combine', a: 'torn_a', b: 'torn_b' },
  { op: 'combine', a: 'torn_ab', b: 'torn_c' },
  { op: 'click', scene: 'bedroom_desk', hs: 'phone' },
  { op: 'click', scene: 'bedroom_desk', hs: 'cables' },
  { op: 'click', scene: 'bedroom_desk', hs: 'phone' },
  { op: 'click', scene: 'cu_calendar', hs: 'bday' },
];

/** Dials Mira, spaces and all, and gives these answers in the call. */
export function theCall(answers: number[] = rightAnswers): WalkthroughStep {
  return {
    op: 'click',
    scene: 'bedroom_desk',
    hs: 'phone',
    puzzles: [
      { id: 'daughter_phone', inputs: [{ pin: '2709' }, { call: '0176 4302 9815' }] },
      { id: 'final_call', inputs: answers },
    ],
  };
}

export const walkthrough: WalkthroughStep[] = [...beforeTheCall, theCall()];
