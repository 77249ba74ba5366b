// What the investigator carries, and what putting two things together does.
import { docRef, give, journal, remove, say, set } from 'lumo/engine';
import type { Combo, Item } from 'lumo/engine';
import type { Art } from './art';

/** An item drawn as one of the documents, examined as the same sheet. */
function paperItem(name: string, desc: string, page: string): Item {
  return { name, desc, icon: docRef(page), pages: [docRef(page)] };
}

export function items(art: Art): Record<string, Item> {
  return {
    blister: paperItem(
      'Blister strip',
      'Dormiphen 25 mg, ten tablets to a strip. Two pockets pushed open. Not my brand.',
      'blister',
    ),
    betting_slip: {
      name: 'Betting slip',
      desc: 'From a betting shop by Hackescher Markt: a trifecta on Saturday’s fourth race, 3 – 1 – 7, lost. Something is scrawled on the back.',
      icon: docRef('betting_front'),
      pages: [docRef('betting_front'), docRef('betting_back')],
    },
    receipt: paperItem(
      'Pharmacy receipt',
      'Moorweg pharmacy, Saturday at 18:36: Dormiphen 25 mg, twenty tablets, paid in cash.',
      'receipt',
    ),
    pawn_ticket: {
      name: 'Pawn ticket',
      desc: 'A crumpled pawn ticket. The print is small and my eyes are fifty; without reading glasses it’s a grey smudge.',
      icon: docRef('pawn_blur'),
      pages: [docRef('pawn_blur')],
      variants: [
        {
          if: ['pawn_read'],
          desc: 'Leihhaus Moser, Saturday: one gold earring with a garnet, pledged by Daniil Sokolov for 180 euros.',
          icon: docRef('pawn_sharp'),
          pages: [docRef('pawn_sharp')],
        },
      ],
    },
    brother_list: paperItem(
      'Danya’s list',
      'Danya’s sums on how to find 1,200 euros by Sunday night. Oma’s earrings are on it, and so is a question mark.',
      'brother_list',
    ),
    scissors: {
      name: 'Scissors',
      desc: 'Dressmaker’s scissors from the hall sideboard. Sharp enough to make me careful.',
      icon: art.file('items', 'scissors', 'webp'),
    },
    tea_towel: {
      name: 'Tea towel',
      desc: 'A clean tea towel with red stripes. Good for drying, better for gripping.',
      icon: art.file('items', 'tea_towel', 'webp'),
    },
    note1: paperItem(
      'Lena’s first note',
      'The start of a treasure hunt “for Mama”. Clue one: the rooster who never crows.',
      'note1',
    ),
    note2: paperItem('Lena’s second note', 'Clue two: the sweetest jar, with a lid that sticks.', 'note2'),
    note3: {
      name: 'Blank note',
      desc: 'A folded note, blank but for one pencilled line: make it warm, not fire.',
      icon: docRef('note3_blank'),
      pages: [docRef('note3_blank')],
      variants: [
        {
          if: ['note3_heated'],
          desc: 'The warmed note: brown lemon-juice letters ask what the fox is reading.',
          icon: docRef('note3_heated'),
          pages: [docRef('note3_heated')],
        },
      ],
    },
    note4: paperItem('Lena’s fourth note', 'Clue four: Mama’s favourite record, track three.', 'note4'),
    note5: paperItem(
      'Lena’s last note',
      'The last clue: the glitter that isn’t real, and Oma’s eyes.',
      'note5',
    ),
    torn_a: paperItem(
      'Top scrap',
      'The top of Mira’s yellow note, torn off along a ragged line. No number on it.',
      'torn_a',
    ),
    torn_b: paperItem(
      'Left scrap',
      'The lower left corner of Mira’s note, with the start of a phone number.',
      'torn_b',
    ),
    torn_c: paperItem(
      'Right scrap',
      'The lower right corner of Mira’s note: the end of a phone number and a piece of her signature.',
      'torn_c',
    ),
    torn_ab: paperItem(
      'Half-mended note',
      'Mira’s note, top and left taped together. The right corner is missing.',
      'torn_ab',
    ),
    torn_bc: paperItem(
      'Bottom of the note',
      'The two bottom corners of Mira’s note, taped together. The top is missing.',
      'torn_bc',
    ),
    client_note: paperItem(
      'Mira’s note',
      'Mira’s yellow note, taped back together: her mobile number, whole again.',
      'client_note',
    ),
    earring: {
      name: 'Garnet earring',
      desc: 'One of Oma Galina’s earrings: gold, with a garnet the colour of strong tea with cherry jam. Its twin is at a pawn shop.',
      icon: art.file('items', 'earring', 'webp'),
      pages: [docRef('earring_macro')],
    },
  };
}

const mended =
  'Taped back together, Mira’s note gives me her mobile number in full. Now all I need is a phone that works.';

export const combos: Combo[] = [
  {
    a: 'torn_a',
    b: 'torn_b',
    do: [
      say(
        'The top and the left corner meet along the tear. A strip from the roll of tape I carry, because in my line of work things fall apart.',
      ),
      remove('torn_a'),
      remove('torn_b'),
      give('torn_ab'),
    ],
  },
  {
    a: 'torn_ab',
    b: 'torn_c',
    do: [
      say('The last corner slides into place. Tape, tape, and there she is: Mira, number and all.'),
      remove('torn_ab'),
      remove('torn_c'),
      give('client_note'),
      set('client_number'),
      journal(mended),
    ],
  },
  {
    a: 'torn_a',
    b: 'torn_c',
    do: [say('The top and the right corner don’t meet. There’s a gap where the left piece belongs.')],
  },
  {
    a: 'torn_b',
    b: 'torn_c',
    do: [
      say('The two bottom corners fit along the tear that ran down the middle. Tape holds them.'),
      remove('torn_b'),
      remove('torn_c'),
      give('torn_bc'),
    ],
  },
  {
    a: 'torn_bc',
    b: 'torn_a',
    do: [
      say('The top drops onto the taped bottom half. One last strip of tape, and the note is whole.'),
      remove('torn_bc'),
      remove('torn_a'),
      give('client_note'),
      set('client_number'),
      journal(mended),
    ],
  },
  {
    a: 'blister',
    b: 'receipt',
    do: [
      say(
        'Same name, same strength. The pills under my cushion came from the Moorweg pharmacy on Saturday. Someone planned ahead.',
      ),
    ],
  },
  {
    a: 'pawn_ticket',
    b: 'betting_slip',
    do: [
      say(
        'A pawn ticket on Saturday morning, a losing bet on Saturday afternoon. Oma’s earring went on a horse, and the horse went nowhere.',
      ),
    ],
  },
  {
    a: 'earring',
    b: 'pawn_ticket',
    do: [
      say(
        'Gold, a garnet, the claw setting the ticket describes. This is the twin of the one at Leihhaus Moser.',
      ),
    ],
  },
];
