// The case file: the investigator's notebook, the evidence and the people.
import type { Notes } from 'lumo/engine';

export const notes: Notes = {
  title: 'Case file: the Sokolov earrings',
  notebook: [
    'Sat 26 Sept, 17:10. Client: Mira Sokolova, 41, nurse, works weekends at St Hedwig’s.',
    'Missing: her mother Galina’s garnet earrings, gold, a present from her late husband. Kept in the jewellery box on the hall sideboard. Noticed Saturday morning, packing Oma’s bag for the hospital. No sign of a break-in.',
    'Household: Mira; her daughter Lena, 11, twelve on Sunday (class trip Friday to Sunday); Oma Galina, 80 (in hospital since Thursday, hip); Mira’s brother Daniil, “Danya”, 34, on the sofa since July.',
    'Mira: “Danya wouldn’t. He’s just unlucky.” Said it twice.',
    'Arrangement: I look round on Sunday from 14:00 while the flat is empty. Mira’s shift ends at 19:00. Key and her mobile number on a yellow sticky note.',
  ].join('\n\n'),
  evidence: [
    {
      flag: 'drug_proof',
      name: 'Drugged coffee',
      text: 'The dregs in the cream mug by the sink match the Dormiphen strip from under the sofa cushion. Two tablets, in the coffee Danya made me.',
    },
    {
      flag: 'receipt_found',
      name: 'Pharmacy receipt',
      text: 'Moorweg pharmacy, Saturday 18:36: Dormiphen 25 mg, paid in cash, thrown away under the sink. My nap was planned a day ahead.',
    },
    {
      flag: 'jeans_searched',
      name: 'Betting slip',
      text: 'From Danya’s jeans: a lost trifecta on 3 – 1 – 7, and on the back, “K. 1200 Sun 8 pm”. A debt with a deadline.',
    },
    {
      flag: 'tv_on',
      name: 'Search history',
      text: 'Danya’s searches on the television: pawn shops open on Saturdays, garnet prices, sleeping tablets in coffee, what a private investigator may do.',
    },
    {
      flag: 'wendel_opened',
      name: 'The money in Wendel',
      text: '640 euros in a freezer bag inside Wendel’s seat, in a Leihhaus Moser envelope, sewn in with plum-coloured thread.',
    },
    {
      flag: 'thread_match',
      name: 'Plum thread',
      text: 'The reel on the hall sideboard, missing from the kitchen’s sewing tin, matches Wendel’s new seam.',
    },
    {
      flag: 'backpack_open',
      name: 'Danya’s backpack',
      text: 'Locked with his father’s lucky numbers. Inside: a pawn ticket and his list for raising 1,200 euros.',
    },
    {
      flag: 'pawn_read',
      name: 'Pawn ticket',
      text: 'Leihhaus Moser, Saturday: one gold earring with a garnet, 180 euros, pledged by Daniil Sokolov.',
    },
    {
      flag: 'diary_read',
      name: 'Lena’s diary',
      text: 'Lena saw Danya take Oma’s earrings, took one back from his jacket and hid it at the end of a treasure hunt for her mother.',
    },
    {
      flag: 'earring_found',
      name: 'Oma’s earring',
      text: 'One garnet earring, hidden in the dish of costume jewellery on the sideboard: the twin of the pawned one.',
    },
  ],
  people: [
    {
      id: 'you',
      name: 'Konrad Vogt',
      role: 'Private investigator',
      text: 'Fifty, licensed, underslept. Finds lost things for a living and loses his own. Today: an afternoon, a phone and some dignity.',
    },
    {
      id: 'client',
      name: 'Mira Sokolova',
      role: 'Client',
      text: 'A nurse who works weekends, keeps the family afloat and pays her bills on time. She hired me to find her mother’s earrings and hoped I wouldn’t find who took them.',
    },
    {
      id: 'daughter',
      name: 'Lena Sokolova',
      role: 'Mira’s daughter, twelve today',
      text: 'Away on a class trip over her own birthday. Tidy, clever, reads spy books, keeps a diary with a lock.',
      extra: {
        if: ['found_note1'],
        text: 'She left a treasure hunt for her mother, five notes long. Lena knows more than she wants to say, and found a way to say it without telling.',
      },
    },
    {
      id: 'brother',
      name: 'Daniil “Danya” Sokolov',
      role: 'Mira’s younger brother',
      text: 'Thirty-four, charming, sleeping on the sofa since the summer. Made me a coffee this afternoon.',
      extra: {
        if: ['jeans_searched'],
        text: 'Bets on the horses with his late father’s lucky numbers, and owes a man called Kolya 1,200 euros, due tonight at eight.',
      },
    },
    {
      id: 'grandmother',
      name: 'Galina Sokolova',
      role: 'Mira’s mother, “Oma”',
      text: 'Eighty, in hospital with a broken hip. Owner of the garnet earrings, the reading glasses and the spice shelf.',
    },
    {
      id: 'creditor',
      name: 'Kolya',
      role: 'Creditor',
      text: 'Known by a first name and a deadline: Sunday, eight o’clock, 1,200 euros. Not the kind of man who takes earrings in payment.',
      if: ['jeans_searched'],
    },
  ],
};
