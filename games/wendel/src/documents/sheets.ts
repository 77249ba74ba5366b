// Every paper in the flat, as the player reads it.
import {
  cardPaper,
  colourHex,
  foldAcross,
  foldDown,
  inks,
  plainPaper,
  receiptPaper,
  squaredPaper,
} from 'lumo/engine/paper';
import type { Mark, PaperSurface } from 'lumo/engine/paper';
import type { Document, DocumentBlock, EllipseMark, LineMark } from 'lumo/engine';
import type { Art } from '../art';
import { diaryPage, notePage, tillReceipt } from './recipes';
import { clientNote, tearLines, tornPieces } from './tearing';

// Lena's treasure hunt ----------------------------------------------------------------------------

const note1 = notePage(
  101,
  1510,
  0.41,
  'FOR MAMA!!! <3\n\nThis is a treasure hunt. I found Oma’s treasure, but I can’t say who had it, because that would be telling. So you have to find it yourself, like in my spy book.\n\nClue 1: Go to the rooster who is always awake but never crows.\n\nLove, Lena\n\nPS Don’t show anyone. ANYONE.',
);

const note2 = notePage(
  102,
  986,
  -1.76,
  'Clue 2\n\nWell done Mama!! Now find the sweetest jar in the whole pantry. The lid is VERY stuck. Do it like Oma does.',
  54,
);

const note4 = notePage(
  104,
  855,
  2.3,
  'Clue 4\n\nPut on your favourite record, the one you dance to in the kitchen. Song number 3!',
);

const note5 = notePage(
  105,
  1656,
  1.89,
  'LAST CLUE!!!\n\nThe treasure is hiding with the glitter that isn’t real. Only Oma’s eyes can tell which one is real gold. (Her glasses, Mama!)\n\nPlease give it back to Oma.\n\nI didn’t just tell you because Uncle Danya is sad a lot and I don’t want him to go away again.\n\nI love you. Lena <3',
);

/** The blank note and its warmed version share their paper and their text keys. */
function secretNote(heated: boolean): Document {
  const surface: PaperSurface = { ...squaredPaper(103, 1000), folds: [foldAcross] };
  if (heated) surface.scorch = { x: 480, y: 420, rx: 420, ry: 240, strength: [0.05, 0.12, 0.24] };
  const pencil: DocumentBlock = {
    name: 'pencil',
    text: 'Clue 3 is a secret. Make it warm, NOT fire!!',
    x: 70,
    y: 78,
    w: 800,
    h: 130,
    font: 'hand',
    size: 46,
    color: colourHex(inks.pencil, 150),
  };
  const hidden: DocumentBlock = {
    name: 'hidden',
    text: 'Ask the fox what he is reading.',
    x: 120,
    y: 300,
    w: 760,
    h: 260,
    font: 'hand_bold',
    size: 58,
    align: 'center',
    color: colourHex(inks.heat, 230),
  };
  return {
    size: [1000, 760],
    rot: -1.8,
    ns: 'note3',
    surface,
    outline: { type: 'torn-top', seed: 103, holes: true },
    blocks: heated ? [pencil, hidden] : [pencil],
  };
}

// Pills and receipts ------------------------------------------------------------------------------

/** Two rows of five foil pockets; the first two of the top row are pushed through. */
function blister(): Document {
  const pocketInk = colourHex([150, 154, 164], 200);
  const marks: (Mark | EllipseMark | LineMark)[] = [];
  const labels: DocumentBlock[] = [];
  for (let row = 0; row < 2; row++) {
    for (let column = 0; column < 5; column++) {
      const cx = 110 + 170 * column;
      const cy = 115 + 180 * row;
      const open = row === 0 && column < 2;
      marks.push({
        type: 'ellipse',
        cx,
        cy,
        rx: 58,
        ry: 50,
        fill: open ? colourHex([92, 94, 102], 230) : colourHex([226, 228, 234], 235),
        stroke: pocketInk,
        width: 3,
      });
      if (open) {
        // The torn foil curls back from the empty pocket.
        marks.push({
          type: 'line',
          points: [
            [cx - 40, cy - 20],
            [cx - 18, cy - 42],
            [cx + 4, cy - 24],
            [cx + 26, cy - 44],
            [cx + 44, cy - 16],
          ],
          stroke: colourHex([210, 212, 218], 240),
          width: 5,
        });
      }
      const label: DocumentBlock = {
        name: 'label',
        key: 'doc.blister.label',
        x: cx - 80,
        y: cy + 54,
        w: 160,
        h: 26,
        font: 'sans_bold',
        size: 18,
        align: 'center',
        color: colourHex([40, 60, 120], 230),
      };
      // The printed name is given once; every pocket prints the same.
      labels.push(labels.length === 0 ? { ...label, text: 'Dormiphen 25 mg' } : label);
    }
  }
  const perforation = colourHex([120, 124, 134], 150);
  const dashes = (from: [number, number], to: [number, number]): LineMark[] => {
    const length = Math.hypot(to[0] - from[0], to[1] - from[1]);
    const count = Math.floor(length / 16);
    return Array.from({ length: count }, (_, i) => {
      const t0 = (i * 16) / length;
      const t1 = (i * 16 + 8) / length;
      const at = (t: number): [number, number] => [
        from[0] + t * (to[0] - from[0]),
        from[1] + t * (to[1] - from[1]),
      ];
      return { type: 'line', points: [at(t0), at(t1)], stroke: perforation, width: 2 };
    });
  };
  marks.push(...dashes([10, 205], [890, 205]));
  for (let i = 0; i < 6; i++) marks.push(...dashes([25 + 170 * i, 10], [25 + 170 * i, 410]));
  return {
    size: [900, 420],
    rot: -4,
    surface: { seed: 11, base: [196, 198, 204], grain: 5, grainBlur: 0.6, sheen: 14, crumple: 0.06 },
    outline: { type: 'rounded', inset: 10, radius: 26 },
    marks,
    blocks: labels,
  };
}

const bettingFront = tillReceipt(3, 760, 1.2, [
  { name: 'header', text: 'LUCKY STAR BETTING', y: 60, h: 45, bold: true },
  { name: 'address', text: 'Rosenthaler Str. 12, Berlin\nby Hackescher Markt', y: 115, h: 80 },
  {
    name: 'body',
    text: 'Sat 26.09.2026      13:58\nHoppegarten, race 4\nTrifecta       3 – 1 – 7\nStake           150.00 €\nPossible win  2,340.00 €',
    y: 225,
    h: 200,
  },
  { name: 'result', text: 'RESULT  5 – 3 – 8\nNOT A WINNING TICKET', y: 480, h: 90, bold: true },
]);

const bettingBack: Document = {
  size: [620, 700],
  rot: -1.5,
  surface: receiptPaper(5, 0.06),
  outline: { type: 'jagged', seed: 5, sides: [true, false, true, false] },
  blocks: [
    {
      name: 'body',
      text: 'K.  1200 !!\nSUN 8 pm\nkiosk, Zionskirchplatz\nDON’T BE LATE',
      x: 50,
      y: 90,
      w: 520,
      h: 520,
      font: 'hand_brother',
      size: 64,
      color: colourHex(inks.black),
    },
  ],
};

const pharmacyReceipt = tillReceipt(7, 760, -2, [
  { name: 'header', text: 'MOORWEG PHARMACY', y: 60, h: 45, bold: true },
  { name: 'address', text: 'Moorweg 3, 13347 Berlin\nTel. 030 4620 118', y: 115, h: 80 },
  {
    name: 'body',
    text: 'Sat 26.09.2026      18:36\nDormiphen 25 mg\n20 tablets          7.95 €\nPaper tissues       1.20 €',
    y: 225,
    h: 160,
  },
  {
    name: 'total',
    text: 'TOTAL               9.15 €\nCash               10.00 €\nChange              0.85 €',
    y: 420,
    h: 120,
    bold: true,
  },
  { name: 'thanks', text: 'Thank you, and get well soon!', y: 600, h: 45 },
]);

// The pawn ticket ---------------------------------------------------------------------------------

const pawnRows: { row: string; label: string; value: string; lines: number }[] = [
  { row: 'date', label: 'Date', value: '26.09.2026, 10:24', lines: 1 },
  { row: 'pledger', label: 'Pledger', value: 'Daniil Sokolov', lines: 1 },
  { row: 'pledge', label: 'Pledge', value: '1 earring, yellow gold 585,\nset with one garnet', lines: 2 },
  { row: 'loan', label: 'Loan', value: '180.00 €', lines: 1 },
  { row: 'fees', label: 'Fees', value: '1 % a month; redeem within 3 months', lines: 1 },
];
const pawnLine = 56;
const pawnTop = 250;
const pawnInk = colourHex([52, 40, 30], 235);
const stampRed = colourHex([178, 34, 40], 200);

/** The pawn ticket; read without glasses, every filled-in value is a smudge. */
function pawnTicket(blurred: boolean): Document {
  const rows: DocumentBlock[] = [];
  const rules: LineMark[] = [];
  let y = pawnTop;
  for (const { row, label, value, lines } of pawnRows) {
    const h = pawnLine * lines;
    rows.push(
      {
        name: `label_${row}`,
        text: `${label}:`,
        x: 70,
        y,
        w: 230,
        h: pawnLine,
        font: 'type',
        size: 30,
        color: pawnInk,
      },
      {
        name: `value_${row}`,
        text: value,
        x: 320,
        y,
        w: 800,
        h,
        font: 'type',
        size: 32,
        lineHeight: pawnLine,
        color: colourHex(inks.blue),
        ...(blurred ? { blur: true } : {}),
      },
    );
    for (let line = 1; line <= lines; line++) {
      const ruleY = y + pawnLine * line - 8;
      rules.push({
        type: 'line',
        points: [
          [320, ruleY],
          [1130, ruleY],
        ],
        stroke: colourHex([120, 100, 80], 120),
        width: 2,
      });
    }
    y += h;
  }
  const surface: PaperSurface = { ...cardPaper(21, [238, 229, 204]), folds: [foldDown], crumple: 0.035 };
  return {
    size: [1200, 820],
    rot: 2,
    ns: 'pawn',
    surface,
    marks: [
      { type: 'rect', x: 30, y: 30, w: 1140, h: 760, stroke: colourHex([110, 80, 50], 200), width: 4 },
      { type: 'rect', x: 42, y: 42, w: 1116, h: 736, stroke: colourHex([110, 80, 50], 120), width: 1.5 },
      {
        type: 'line',
        points: [
          [60, 220],
          [1140, 220],
        ],
        stroke: colourHex([110, 80, 50], 160),
        width: 2,
      },
      ...rules,
      {
        type: 'rect',
        x: 800,
        y: 610,
        w: 320,
        h: 110,
        rot: -12,
        radius: 10,
        stroke: stampRed,
        width: 6,
        rough: 0.45,
        seed: 21,
      },
    ],
    blocks: [
      {
        name: 'shop',
        text: 'LEIHHAUS MOSER',
        x: 70,
        y: 62,
        w: 700,
        h: 70,
        font: 'sans_black',
        size: 56,
        color: pawnInk,
      },
      {
        name: 'address',
        text: 'Pawnbrokers since 1952 · Brunnenstraße 41 · Berlin',
        x: 70,
        y: 140,
        w: 760,
        h: 40,
        font: 'sans',
        size: 24,
        color: pawnInk,
      },
      {
        name: 'title',
        text: 'PAWN TICKET',
        x: 800,
        y: 62,
        w: 330,
        h: 50,
        font: 'sans_bold',
        size: 38,
        align: 'right',
        color: pawnInk,
      },
      {
        name: 'number',
        literal: 'Nº 26-0917',
        x: 800,
        y: 120,
        w: 330,
        h: 46,
        font: 'type',
        size: 36,
        align: 'right',
        color: colourHex([178, 34, 40], 235),
      },
      ...rows,
      {
        name: 'footer',
        text: 'The pledge is returned only against this ticket. Pledges not redeemed in time are sold at auction.',
        x: 70,
        y: 690,
        w: 700,
        h: 70,
        font: 'sans',
        size: 20,
        color: pawnInk,
      },
      {
        name: 'stamp',
        text: 'PAID OUT',
        x: 800,
        y: 610,
        w: 320,
        h: 110,
        rot: -12,
        font: 'sans_black',
        size: 46,
        align: 'center',
        color: stampRed,
      },
    ],
  };
}

const brotherList: Document = {
  size: [1000, 780],
  rot: -3,
  surface: { ...plainPaper(111), folds: [foldAcross] },
  blocks: [
    {
      name: 'body',
      text: 'K. 1200 by SUN 8pm!!!\nhave: 640\nM.’s earrings: Moser 180 — only ONE?? where is the other\nconsole -> 150\nask Mira?? NO\ndetective Sun 2pm — keep him out of it',
      x: 70,
      y: 70,
      w: 860,
      h: 640,
      font: 'hand_brother',
      size: 60,
      color: colourHex(inks.black),
    },
  ],
};

// Things in frames and covers ---------------------------------------------------------------------

const brass = colourHex([176, 146, 72], 245);
const frameDark = colourHex([92, 70, 48], 230);

const frameBack: Document = {
  size: [900, 1150],
  rot: 1,
  surface: { seed: 31, base: [160, 128, 92], grain: 6, grainBlur: 0.8, vignette: 0.15 },
  marks: [
    { type: 'rect', x: 24, y: 24, w: 852, h: 1102, stroke: frameDark, width: 14 },
    { type: 'rect', x: 410, y: 18, w: 80, h: 34, radius: 4, fill: brass },
    { type: 'rect', x: 410, y: 1098, w: 80, h: 34, radius: 4, fill: brass },
    {
      type: 'line',
      points: [
        [360, 720],
        [540, 720],
        [600, 1110],
        [300, 1110],
      ],
      closed: true,
      fill: colourHex([128, 98, 68], 240),
      stroke: frameDark,
      width: 4,
    },
    { type: 'ellipse', cx: 450, cy: 740, rx: 12, ry: 12, fill: brass },
  ],
  blocks: [
    {
      name: 'line1',
      text: 'Papa and Danya at Hoppegarten',
      x: 110,
      y: 150,
      w: 680,
      h: 80,
      font: 'hand',
      size: 56,
      color: colourHex(inks.blue),
    },
    {
      name: 'line2',
      literal: 'Aug. 1999',
      x: 110,
      y: 240,
      w: 680,
      h: 64,
      font: 'hand',
      size: 50,
      color: colourHex(inks.blue),
    },
    {
      name: 'line3',
      text: 'Lucky numbers: 3 – 1 – 7 !',
      x: 110,
      y: 360,
      w: 680,
      h: 220,
      font: 'hand_bold',
      size: 76,
      color: colourHex(inks.blue),
    },
  ],
};

const diaryCover: Document = {
  size: [900, 1200],
  rot: -1.5,
  surface: { seed: 41, base: [58, 92, 84], grain: 5, grainBlur: 1.4, vignette: 0.2, crumple: 0.05 },
  marks: [
    // The cloth spine and the brass lock with its three wheels.
    { type: 'rect', x: 0, y: 0, w: 70, h: 1200, fill: colourHex([38, 64, 58], 240) },
    {
      type: 'rect',
      x: 790,
      y: 520,
      w: 110,
      h: 200,
      radius: 12,
      fill: brass,
      stroke: colourHex([120, 96, 40], 240),
      width: 3,
    },
    ...[0, 1, 2].map((wheel): Mark => ({
      type: 'rect',
      x: 812,
      y: 545 + 55 * wheel,
      w: 66,
      h: 40,
      radius: 6,
      fill: colourHex([70, 58, 30], 240),
    })),
    {
      type: 'patch',
      x: 230,
      y: 250,
      w: 440,
      h: 360,
      surface: plainPaper(42),
      marks: [
        // Wendel, as drawn by his most loyal fan.
        { type: 'ellipse', cx: 220, cy: 190, rx: 150, ry: 55, stroke: colourHex(inks.purple), width: 6 },
        { type: 'ellipse', cx: 375, cy: 150, rx: 45, ry: 38, stroke: colourHex(inks.purple), width: 6 },
        {
          type: 'line',
          points: [
            [350, 140],
            [330, 205],
          ],
          stroke: colourHex(inks.purple),
          width: 6,
        },
        {
          type: 'line',
          points: [
            [120, 240],
            [115, 300],
          ],
          stroke: colourHex(inks.purple),
          width: 6,
        },
        {
          type: 'line',
          points: [
            [170, 244],
            [168, 300],
          ],
          stroke: colourHex(inks.purple),
          width: 6,
        },
        {
          type: 'line',
          points: [
            [270, 244],
            [272, 300],
          ],
          stroke: colourHex(inks.purple),
          width: 6,
        },
        {
          type: 'line',
          points: [
            [320, 238],
            [326, 300],
          ],
          stroke: colourHex(inks.purple),
          width: 6,
        },
        {
          type: 'line',
          points: [
            [72, 180],
            [30, 150],
          ],
          stroke: colourHex(inks.purple),
          width: 6,
        },
        { type: 'ellipse', cx: 390, cy: 140, rx: 5, ry: 5, fill: colourHex(inks.purple) },
      ],
    },
  ],
  blocks: [
    {
      name: 'name',
      literal: 'LENA',
      x: 230,
      y: 110,
      w: 440,
      h: 110,
      font: 'hand_bold',
      size: 96,
      align: 'center',
      color: colourHex([244, 232, 200]),
    },
    {
      name: 'private',
      text: 'PRIVATE!!! KEEP OUT!!!\n(this means you, Uncle Danya)',
      x: 160,
      y: 680,
      w: 600,
      h: 190,
      font: 'hand_bold',
      size: 56,
      align: 'center',
      color: colourHex([244, 232, 200]),
    },
    {
      name: 'code',
      text: 'Forgot the code? Look at my drawings:\nboat · flowers · watch',
      x: 160,
      y: 920,
      w: 600,
      h: 170,
      font: 'hand',
      size: 44,
      align: 'center',
      color: colourHex([244, 232, 200], 220),
    },
  ],
};

// Lena's diary, the last four pages ---------------------------------------------------------------

const diary = [
  'Thursday\n\nOma is in hospital with her hip. Mama cried in the car and said it was hay fever. In September!\n\nUncle Danya was on the phone in the hall for ages, whispering. I heard “thousand” and “Sunday”.',
  'Thursday, late\n\nI couldn’t sleep, so I got some water. Uncle Danya was at the sideboard with Oma’s jewellery box. He put her garnet earrings in his jacket. He didn’t see me. I went back to bed and my heart was so loud I thought he’d hear it.',
  'Friday, 5 o’clock\n\nI looked in his jacket. There was ONE earring in the inside pocket. I looked for the other one but I couldn’t find it, and the bus goes at half past seven. I took the one.\n\nIf I tell Mama she will shout and he will go away again, like last time.',
  'Friday, on the bus\n\nI did it!! I made a treasure hunt for Mama, like in my spy book, lemon juice and everything. At the end she finds Oma’s earring herself, so it isn’t telling.\n\nI hope Wendel guards the flat while I’m gone. <3',
];

// Mira's note and the school letter ---------------------------------------------------------------

const clientInk = colourHex(inks.blue);
const clientNoteBlocks: DocumentBlock[] = [
  {
    name: 'top',
    text: 'Mr Vogt, in case you find something, or need me:',
    x: 90,
    y: 100,
    w: 1070,
    h: 150,
    font: 'hand_client',
    size: 64,
    color: clientInk,
  },
  {
    name: 'middle',
    text: 'my mobile (I’m on shift, but I’ll answer)',
    x: 90,
    y: 255,
    w: 1070,
    h: 90,
    font: 'hand_client',
    size: 56,
    color: clientInk,
  },
  {
    name: 'number',
    literal: '0176 4302 9815',
    x: 110,
    y: 450,
    w: 1000,
    h: 130,
    font: 'hand_client',
    size: 104,
    color: clientInk,
  },
  {
    name: 'sign',
    text: 'Thank you! Mira S.',
    x: 600,
    y: 700,
    w: 580,
    h: 180,
    font: 'hand_client',
    size: 72,
    lineHeight: 82,
    color: clientInk,
  },
];

const schoolLetter: Document = {
  size: [1000, 1300],
  rot: 1.5,
  surface: {
    ...plainPaper(61, [250, 250, 250], 1.2),
    crumple: 0.02,
    folds: [
      [0, 0.33, 1, 0.33],
      [0, 0.66, 1, 0.66],
    ],
  },
  blocks: [
    {
      name: 'school',
      text: 'Moorweg Primary School · Moorweg 20 · 13347 Berlin',
      x: 80,
      y: 70,
      w: 840,
      h: 40,
      font: 'sans',
      size: 22,
      color: colourHex([60, 60, 66]),
    },
    {
      name: 'class',
      text: 'Class 6b · Ms Albrecht',
      x: 80,
      y: 115,
      w: 840,
      h: 40,
      font: 'sans',
      size: 22,
      color: colourHex([60, 60, 66]),
    },
    {
      name: 'title',
      text: 'Class trip to the Baltic coast',
      x: 80,
      y: 200,
      w: 840,
      h: 60,
      font: 'sans_bold',
      size: 40,
      color: colourHex([30, 30, 34]),
    },
    {
      name: 'body',
      text: 'Dear parents,\n\nour class trip to the youth hostel in Prerow runs from Friday, 25 September (meet at 7:30 at the school gate) to Sunday, 27 September. The coach will be back at school at about 7 pm.\n\nPlease pack swimming things, a warm jumper, a torch, rain clothes and a packed lunch for Friday. Mobile phones stay at home; in an emergency you can reach us through the hostel.\n\nWith kind regards,',
      x: 80,
      y: 290,
      w: 840,
      h: 800,
      font: 'serif',
      size: 30,
      lineHeight: 44,
      color: colourHex([30, 30, 34]),
    },
    {
      name: 'signatures',
      literal: 'K. Albrecht            T. Nowak',
      x: 80,
      y: 1120,
      w: 840,
      h: 70,
      font: 'hand',
      size: 48,
      color: colourHex(inks.blue),
    },
  ],
};

export function documents(art: Art): Record<string, Document> {
  const lines = tearLines();
  return {
    note1,
    note2,
    note3_blank: secretNote(false),
    note3_heated: secretNote(true),
    note4,
    note5,
    blister: blister(),
    betting_front: bettingFront,
    betting_back: bettingBack,
    receipt: pharmacyReceipt,
    pawn_blur: pawnTicket(true),
    pawn_sharp: pawnTicket(false),
    brother_list: brotherList,
    frame_back: frameBack,
    diary_cover: diaryCover,
    diary1: diaryPage(121, -0.99, diary[0] as string),
    diary2: diaryPage(122, 0.02, diary[1] as string),
    diary3: diaryPage(123, -1.07, diary[2] as string),
    diary4: diaryPage(124, 1.11, diary[3] as string),
    client_note: clientNote(lines, clientNoteBlocks, {
      ...plainPaper(51, [250, 250, 246]),
      crumple: 0.05,
      lighting: false,
    }),
    ...tornPieces(lines),
    school_letter: schoolLetter,
    earring_macro: { size: [654, 858], rot: 0, photo: art.file('docs', 'earring_macro', 'webp'), blocks: [] },
  };
}
