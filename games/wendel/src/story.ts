// The story around the play: titles, the opening and the ending, stock lines and the game's own interface texts.
import type { Generic, Rank, Rules, Story } from 'lumo/engine';

export const title = 'Wendelmoor';
export const subtitle = 'One flat, one afternoon, one stolen pair of earrings';

export const opening = 'My mouth tastes of cardboard, and the ceiling above me is not my ceiling.';
export const firstJournal =
  'Sunday. I came to the Sokolov flat to look for Oma Galina’s garnet earrings, drank one coffee and slept through the afternoon. My phone is gone, and so is the note with my client’s number.';

export const intro = (background: string): Story => ({
  heading: 'Sunday, 27 September',
  background,
  pages: [
    'My name is Konrad Vogt. I find things for people: lost dogs, lost husbands, lost nerve. On Saturday Mira Sokolova hired me to find her mother’s garnet earrings, gone from a jewellery box in her own hall.',
    'Mira works weekends at the hospital where her mother, Oma Galina, is mending a broken hip. Her daughter Lena is away on a class trip. Her brother Danya has slept on the sofa since the summer. Mira gave me a key and her number on a yellow note, and asked me to look round on Sunday afternoon, while the flat was empty.',
    'It wasn’t empty. Danya was home, friendly as a puppy, and made me a coffee. That is the last thing I remember clearly.',
  ],
  finish: 'Wake up',
});

export const epilogue = (background: string, video: string): Story => ({
  heading: 'Case closed',
  background,
  pages: [
    'Mira came home at seven with her mother’s hospital bag over her shoulder and listened to the whole story standing up. Then she sat down on Wendel, carefully, on the side without the hole.',
    'Danya came home at half past with a story ready. He never got to tell it. Lena came home from the seaside that evening, on her twelfth birthday, and nobody scolded her for the lemon juice.',
    'On Monday a brother and a sister took Wendel’s stuffing money to Leihhaus Moser together, and the earring came home with them. The first thing Lena did was take both earrings to Oma’s hospital bed. What Kolya got, I didn’t ask. I sent my bill and, for once, undercharged. Wendel got a new seam, in blue.',
  ],
  finish: 'The end',
  video,
});

export const generic: Generic = {
  use: [
    'That doesn’t go there. Even on no sleep, I can see that.',
    'I try it. Nothing happens, except that I feel foolish.',
    'Not everything fits everything. This flat is teaching me that.',
    'If that’s the answer, I’ve asked the wrong question.',
  ],
  combine: [
    'Those two have nothing to say to each other.',
    'I turn them this way and that. They don’t belong together.',
  ],
};

export const ranks: Rank[] = [
  {
    min: 90,
    title: 'The Wendel Whisperer',
    text: 'Every seam, every scrap, every lemon-juice secret. Even the llama trusts you.',
  },
  {
    min: 70,
    title: 'Master Investigator',
    text: 'A detail or two slipped by, but nothing that mattered to the people who matter.',
  },
  {
    min: 45,
    title: 'Solid Private Eye',
    text: 'Not elegant, but you got there, and the earrings got home.',
  },
  {
    min: 0,
    title: 'Lucky Amateur',
    text: 'The case closed itself around you. Take the fee and buy yourself a better coffee.',
  },
];

export const rules: Rules = {
  // 16:31 to 18:39 on the day; every counted action is a third of a minute.
  clock: { date: '2026-09-27', start: 991, ticksPerMinute: 3, cap: 1119 },
  score: {
    base: 50,
    bonus: 10,
    optional: {
      flags: [
        'time_known',
        'receipt_found',
        'tv_on',
        'thread_match',
        'coat_checked',
        'letter_read',
        'window_opened',
        'bday_seen',
      ],
      weight: 40,
    },
    penalty: { counter: 'mistakes', each: 4, max: 50 },
  },
};

/** Danya's searches on the television, newest first: the query and when it was made. */
const searches: [string, string][] = [
  ['private investigator what are they allowed to do', 'Today, 10:03'],
  ['sew a seam by hand so nobody sees', 'Yesterday, 23:51'],
  ['dormiphen in coffee taste', 'Yesterday, 21:42'],
  ['how long does dormiphen take to work', 'Yesterday, 21:40'],
  ['garnet earrings gold 585 what are they worth', 'Friday, 23:15'],
  ['pawn shop open saturday berlin mitte', 'Friday, 23:12'],
];

export const ui: Record<string, string> = {
  'ui.menu.tagline': 'A short detective story in one small flat.',
  'ui.menu.continue': 'Back to the flat',
  'ui.ending.summary': [
    '{rank}',
    '',
    '{rank_text}',
    '',
    'Score: {score} of 100',
    'Extra clues found: {found} of {total}',
    'Wrong answers on the phone: {mistakes}',
    'Case closed at {clock}',
  ].join('\n'),
  'ui.phone.carrier': 'MoorTel',
  'ui.phone.passcode': 'Enter passcode',
  'ui.phone.wrong': 'Wrong passcode',
  'ui.phone.title': 'Lena’s phone',
  'ui.phone.app': 'Phone',
  'ui.phone.call': 'Call',
  'ui.phone.back': 'Back',
  'ui.phone.put_down': 'Put it down',
  'scene.living.tv.title': 'Recent searches',
  'scene.living.tv.profile': 'Profile: Danya',
  ...Object.fromEntries(
    searches.flatMap(([query, time], index) => [
      [`scene.living.tv.q${index + 1}`, query],
      [`scene.living.tv.t${index + 1}`, time],
    ]),
  ),
};
