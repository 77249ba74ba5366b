// The two three-wheel locks, Lena's old phone and the call that closes the case.
import { always, count, end, hint, journal, puzzle, say, set, when } from 'lumo/engine';
import { docRef, give } from 'lumo/engine';
import type { Puzzle } from 'lumo/engine';
import type { CombinationParams, DialogueParams } from 'lumo/puzzles/kinds';
import type { PhoneParams } from './phone';
import { readDiary } from './scenes/bedroom';

/** Mira's mobile, as written on her note. */
export const clientNumber = '017643029815';
const police = '110';
const ambulance = '112';

/** What the investigator must have found before the call is worth making. */
export const caseFlags = [
  'drug_proof',
  'jeans_searched',
  'wendel_opened',
  'backpack_open',
  'pawn_read',
  'earring_found',
  'diary_read',
];

const backpack: Puzzle<CombinationParams> = {
  type: 'combination',
  params: {
    title: 'Backpack lock',
    prompt: 'Three little wheels. Danya doesn’t strike me as a man who changes his numbers.',
    fail: 'The lock stays shut. Wrong numbers, as the bookmaker said.',
    digits: 3,
    code: '317',
  },
  on: {
    solved: [
      always([
        say(
          'Click. Three, one, seven: the lucky numbers of a man whose luck ran out. Under a rolled-up hoodie: a pawn ticket and a handwritten list.',
        ),
        give('pawn_ticket'),
        give('brother_list'),
        set('backpack_open'),
        journal(
          'Danya’s backpack opened to his father’s lucky numbers. Inside: a pawn ticket too smudged for my eyes, and his list of ways to find 1,200 euros by tonight.',
        ),
      ]),
    ],
  },
};

const diary: Puzzle<CombinationParams> = {
  type: 'combination',
  params: {
    title: 'Lena’s diary',
    prompt: 'Three wheels on a green cover. The code is in her drawings, the cover says.',
    fail: 'Nothing. Lena would be proud of her lock.',
    digits: 3,
    code: '432',
    image: docRef('diary_cover'),
  },
  on: {
    solved: [
      always([
        say(
          'Four, three, two: the boat, the flowers and the watch. The lock springs open. I read only the last pages. I have some manners left.',
        ),
        readDiary(),
        set('diary_read'),
        journal(
          'Lena’s diary: on Thursday she saw Uncle Danya take Oma’s earrings from the box. On Friday she found one in his jacket and took it back, and hid it for her mother at the end of a treasure hunt. Telling would have been telling.',
        ),
      ]),
    ],
  },
};

const daughterPhone: Puzzle<PhoneParams> = {
  type: 'wendel.phone',
  params: {
    pin: '2709',
    hintAfter: 3,
    hint: 'Under the clock, in tiny letters: “Hint: my special day <3”',
    contacts:
      'A cat wallpaper and an empty contact list. Lena took her numbers to her new phone. The old one still has credit.',
    unknown:
      '“The number you have dialled is not available.” The woman in the phone sounds as tired as I am.',
    numbers: [clientNumber, police, ambulance],
  },
  on: {
    solved: [
      always([
        set('phone_unlocked'),
        journal(
          'Lena’s old phone opened to her birthday, today: two, seven, zero, nine. It still has credit. Now all I need is the right number and the whole story.',
        ),
      ]),
    ],
    [`call:${clientNumber}`]: [
      when(caseFlags, [puzzle('final_call')]),
      always([
        say(
          'I hang up before it rings. Mira deserves the whole story, not half of one with my apologies round it. There’s more to find in this flat.',
        ),
        hint(),
      ]),
    ],
    [`call:${police}`]: [
      always([
        say(
          'I hang up before anyone answers. The police would take Danya away before his sister knows why. That call is hers to make.',
        ),
      ]),
    ],
    [`call:${ambulance}`]: [
      always([say('Nobody here needs an ambulance. My dignity does, but they don’t carry that.')]),
    ],
  },
};

const finalCall: Puzzle<DialogueParams> = {
  type: 'dialogue',
  params: {
    title: 'Calling Mira',
    subtitle: '0176 4302 9815',
    intro:
      '“Hello? Lena, sweetheart? … No. Who is this? Mr Vogt? Why are you calling me from my daughter’s old phone?”',
    finish: 'Hang up',
    questions: [
      {
        question: '“You sound awful. What happened to you?”',
        options: [
          'Your brother put two sleeping tablets in my coffee.',
          'I had one glass too many of your cherry liqueur.',
          'I came down with something. A twenty-four-hour bug.',
          'Lena’s china fox knocked me out.',
        ],
        correct: 0,
        right: '“Danya? Danya drugged you? … Go on. I’m sitting down.”',
        wrong: '“Mr Vogt, I pay you by the hour, not by the excuse. What really happened?”',
      },
      {
        question: '“But why? He’s my little brother.”',
        options: [
          'He wanted to watch the races in peace.',
          'He took me for a burglar.',
          'He owes a man called Kolya 1,200 euros, due tonight.',
          'He thinks I’m after his sofa.',
        ],
        correct: 2,
        right: '“Kolya. I knew that name came round too often. The horses again, isn’t it?”',
        wrong: '“That’s no reason to drug a man. You found something else. Tell me.”',
      },
      {
        question: '“And Mama’s earrings? Tell me he didn’t.”',
        options: [
          'He sold both at the flea market.',
          'He pawned one at Leihhaus Moser for 180 euros. I have the ticket.',
          'They fell behind the radiator.',
          'Your mother took them to the hospital.',
        ],
        correct: 1,
        right: '“One earring. For a hundred and eighty euros. Papa gave her those.”',
        wrong: '“No. I searched that flat myself. Tell me what you actually found.”',
      },
      {
        question: '“Only one? Then where is the other?”',
        options: [
          'Still in his backpack.',
          'The pawn shop lost it.',
          'Danya swallowed it.',
          'Lena took it back from his jacket and hid it for you, at the end of a treasure hunt.',
        ],
        correct: 3,
        right: '“A treasure hunt… for me? Oh, Lena. And she never said a word.”',
        wrong: '“That isn’t what happened, is it? You’re guessing. Where is it really?”',
      },
      {
        question: '“And the pawn money? Has he paid this Kolya already?”',
        options: [
          'He spent it on another bet.',
          'Not yet. Six hundred and forty euros are sewn up inside Wendel.',
          'He posted it to Kolya.',
          'It’s under Lena’s pillow.',
        ],
        correct: 1,
        right: '“Inside Wendel. He sewed his trouble into Lena’s llama.”',
        wrong: '“That’s not right. You’ve been through the flat. Where did he hide it?”',
      },
      {
        question: '“What do I tell Lena when she comes home tonight?”',
        options: [
          'That she’s grounded for reading spy books.',
          'Nothing. Children should stay out of it.',
          'That Uncle Danya is going to prison.',
          'That she did the right thing, and that guarding this family was never her job.',
        ],
        correct: 3,
        right:
          '“You’re right. I’ll tell her. And I’ll talk to Danya before Kolya does. Stay where you are, Mr Vogt. I’m coming home.”',
        wrong: '“She’s twelve, Mr Vogt. Try again, and try kinder.”',
      },
    ],
  },
  on: {
    wrong: [always([count('mistakes')])],
    done: [always([set('case_closed'), end('epilogue')])],
  },
};

export const puzzles: Record<string, Puzzle> = {
  backpack,
  diary,
  daughter_phone: daughterPhone,
  final_call: finalCall,
};
