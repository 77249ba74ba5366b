// The objectives panel and the hints, each hint pointing at the next place to look.
import type { Hint, HintPlace, Objective } from 'lumo/engine';
import { caseFlags } from './puzzles';

export const objectives: Objective[] = [
  { text: 'Find out what happened to me', done: ['drug_proof'] },
  { text: 'Go through Danya’s things', done: ['backpack_open', 'jeans_searched'] },
  { text: 'Find out what’s inside Wendel', if: ['wendel_seam_seen'], done: ['wendel_opened'] },
  { text: 'Follow Lena’s treasure hunt', if: ['found_note1'], done: ['earring_found'] },
  { text: 'Read the pawn ticket', if: ['backpack_open'], done: ['pawn_read'] },
  { text: 'Open Lena’s diary', if: ['diary_found'], done: ['diary_read'] },
  { text: 'Get Lena’s old phone working', if: ['phone_seen'], done: ['phone_unlocked'] },
  { text: 'Piece together Mira’s number', if: ['phone_unlocked'], done: ['client_number'] },
  { text: 'Call Mira and close the case', if: ['client_number', 'phone_unlocked'], done: ['case_closed'] },
];

const at = (scene: string, hotspot: string): HintPlace => ({ scene, hotspot });

export const hints: Hint[] = [
  {
    if: ['!blister_found'],
    text: 'I woke up on that sofa with a head full of cotton wool. Whatever put me there may have left a trace where my head lay.',
    at: [at('living', 'cushion')],
  },
  {
    if: ['blister_found', '!drug_proof', '!mug_seen'],
    text: 'Pills under my cushion, and the last thing I remember is a coffee. Where would that cup be now?',
    at: [at('kitchen_sink', 'mug')],
  },
  {
    if: ['blister_found', '!drug_proof'],
    text: 'Compare the pills with the dregs: use the blister strip on the cream mug by the kitchen sink.',
    at: [at('kitchen_sink', 'mug')],
  },
  {
    if: ['!jeans_searched'],
    text: 'Danya sleeps on that sofa. People leave things in the pockets of the jeans they drop over the armrest.',
    at: [at('living', 'jeans')],
  },
  {
    if: ['!found_note1'],
    text: 'Lena is a girl who leaves messages. Look for something addressed to Mama on the sideboard in the hall.',
    at: [at('hall_sideboard', 'box')],
  },
  {
    if: ['!wendel_seam_seen'],
    text: 'Wendel, the wooden llama, has been in the living room all along. Take a closer look at his seat.',
    at: [at('living', 'wendel')],
  },
  {
    if: ['wendel_seam_seen', '!has_taken_scissors'],
    text: 'A fresh seam wants cutting. In this flat the scissors live on the hall sideboard.',
    at: [at('hall_sideboard', 'scissors')],
  },
  {
    if: ['wendel_seam_seen', '!wendel_opened'],
    text: 'Use the scissors on Wendel’s plum-coloured seam. He’ll forgive you.',
    at: [at('living', 'wendel')],
  },
  {
    if: ['found_note1', '!rooster_needs_chair', '!rooster_done'],
    text: 'A rooster who is always awake and never crows. There’s one keeping watch in the kitchen, up high by the sink.',
    at: [at('kitchen_sink', 'rooster')],
  },
  {
    if: ['rooster_needs_chair', '!rooster_done'],
    text: 'The rooster’s shelf is out of reach. The steady grey chair by the dining table will get me up there.',
    at: [at('kitchen_dining', 'chair_grey')],
  },
  {
    if: ['found_note2', '!jar_stuck', '!jar_open'],
    text: 'The sweetest jar in the flat is on the pantry shelves. Try to open it.',
    at: [at('kitchen_pantry', 'choc')],
  },
  {
    if: ['jar_stuck', '!jar_open', '!has:tea_towel'],
    text: 'A stuck lid wants a grip, as every grandmother knows. There are tea towels on the pantry shelves.',
    at: [at('kitchen_pantry', 'towels')],
  },
  {
    if: ['jar_stuck', '!jar_open'],
    text: 'Use the tea towel on the stuck jar of chocolate spread.',
    at: [at('kitchen_pantry', 'choc')],
  },
  {
    if: ['has:note3', '!note3_heated'],
    text: 'Blank paper that wants to be warm, not burnt: lemon-juice ink. Hold it over gentle heat, the toaster or Lena’s bedside lamp.',
    at: [at('kitchen_sink', 'toaster'), at('bedroom_nightstand', 'lamp')],
  },
  {
    if: ['note3_heated', '!fox_seen'],
    text: 'Ask the fox what he is reading. There’s a china fox on Lena’s nightstand.',
    at: [at('bedroom_nightstand', 'fox')],
  },
  {
    if: ['fox_seen', '!found_note4'],
    text: 'The fox’s paws rest on a stack of manga. Look between the pages.',
    at: [at('bedroom_nightstand', 'manga')],
  },
  {
    if: ['found_note4', '!track_known'],
    text: 'Mama’s favourite record is on the record player in the hall. Find track three.',
    at: [at('hall_turntable', 'record')],
  },
  {
    if: ['track_known', '!found_note5'],
    text: '“Blue Jeans on the Mirror” isn’t only a song. There is exactly that in Lena’s room.',
    at: [at('bedroom', 'jeans_mirror')],
  },
  {
    if: ['found_note5', '!glasses_on', '!earring_found'],
    text: 'Only Oma’s eyes can tell real gold from glitter. Her reading glasses are on the sideboard: put them on.',
    at: [at('hall_sideboard', 'glasses')],
  },
  {
    if: ['found_note5', '!earring_found'],
    text: 'With Oma’s glasses on, look at the red earring among the cheap ones on the sideboard.',
    at: [at('hall_sideboard', 'earring_real')],
  },
  {
    if: ['!frame_seen'],
    text: 'There’s a photo of Danya as a boy on the sideboard. People write things on the backs of photos.',
    at: [at('hall_sideboard', 'frame')],
  },
  {
    if: ['!backpack_open'],
    text: 'Danya’s backpack by the front door has three wheels. He bets on his father’s lucky numbers; they’re on the back of the photo.',
    at: [at('hall_coats', 'backpack')],
  },
  {
    if: ['backpack_open', '!pawn_read'],
    text: 'The pawn ticket is too small for my tired eyes. Use it on Oma’s reading glasses on the sideboard.',
    at: [at('hall_sideboard', 'glasses')],
  },
  {
    if: ['!diary_found'],
    text: 'A twelve-year-old keeps her biggest secrets where she sleeps: under the pillow.',
    at: [at('bedroom_bed', 'pillow')],
  },
  {
    if: ['diary_found', '!diary_read'],
    text: 'The diary’s code is in Lena’s drawings by her bed: the number on the boat’s sail, the flowers counted, the hour on the watch.',
    at: [at('bedroom_bed', 'drawings')],
  },
  {
    if: ['!robot_checked'],
    text: 'Mira’s note with her number is gone, and Danya didn’t take it far. Lena’s tin robot by the record player has a hatch in its chest.',
    at: [at('hall_turntable', 'robot')],
  },
  {
    if: ['robot_checked', '!client_number'],
    text: 'Three scraps of one note. Combine them two at a time, and start with two that share a torn edge.',
  },
  {
    if: ['!phone_seen'],
    text: 'There must be a phone in this flat somewhere. Lena left her old one on her desk.',
    at: [at('bedroom_desk', 'phone')],
  },
  {
    if: ['!cable_free'],
    text: 'The phone is flat, and its charger cable is lost in the tangle behind Lena’s desk.',
    at: [at('bedroom_desk', 'cables')],
  },
  {
    if: ['!phone_charged'],
    text: 'The cable reaches now. Try the phone again.',
    at: [at('bedroom_desk', 'phone')],
  },
  {
    if: ['!phone_unlocked'],
    text: 'A twelve-year-old’s passcode is a date she can’t forget. Her calendar has one circled: day first, then month, on her phone.',
    at: [at('cu_calendar', 'bday')],
  },
  {
    if: caseFlags,
    text: 'I know enough now. Call Mira on Lena’s phone and tell her everything.',
    at: [at('bedroom_desk', 'phone')],
  },
  {
    text: 'Not everything adds up yet. Read the objectives and the case file; whatever isn’t ticked is where to look next.',
  },
];
