// The hall: coats by the front door, the corridor, the record player and the sideboard.
import { always, doc, docRef, exitOf, give, journal, puzzle, say, set, unset, when } from 'lumo/engine';
import type { Scene } from 'lumo/engine';
import type { Art } from '../art';
import { placeOf } from './place';

const schoolLetter = () =>
  doc(
    'Letter from school',
    [docRef('school_letter')],
    'Class 6b at the seaside: Friday to Sunday, back at seven.',
  );
const photoBack = () =>
  doc(
    'Back of the photo',
    [docRef('frame_back')],
    'Papa and Danya at the races. Papa’s lucky numbers, in his hand.',
  );

export function hall(art: Art): Record<string, Scene> {
  const coats = placeOf(art, 'hall_coats');
  const corridor = placeOf(art, 'hall_corridor');
  const map = placeOf(art, 'cu_map');
  const turntable = placeOf(art, 'hall_turntable');
  const sideboard = placeOf(art, 'hall_sideboard');
  return {
    hall_coats: {
      name: 'Front door',
      image: coats.image,
      onFirstEnter: [
        say(
          'Coats and shoes, all of them belonging to people who aren’t here. The front door is locked, and my key left with my phone.',
        ),
      ],
      exits: [exitOf('back', 'living', 'Living room'), exitOf('left', 'hall_corridor', 'Hall')],
      hotspots: [
        coats.spot('backpack', 'Backpack', [
          when(
            ['!backpack_open'],
            [
              say(
                'Danya’s backpack on the bench, shut with a little three-wheel lock. A man with something to hide and a lock that cost four euros.',
              ),
              puzzle('backpack'),
            ],
          ),
          always([say('The backpack sits open on the bench. It has told me everything it knows.')]),
        ]),
        coats.spot('tote', 'Tote bag', [
          when(
            ['!letter_read'],
            [
              say('A cloth bag of school things, and on top a letter from Lena’s school, folded in three.'),
              schoolLetter(),
              set('letter_read'),
              journal(
                'A letter from Lena’s school: class 6b is at the seaside from Friday to Sunday, back at seven tonight. Whatever Lena hid in this flat, she hid before the coach left on Friday morning.',
              ),
            ],
          ),
          always([schoolLetter()]),
        ]),
        coats.spot('puffer', 'Puffer jacket', [
          when(
            ['!coat_checked'],
            [
              say(
                'Danya’s dark puffer jacket. The inside pocket is unzipped and empty, and a strawberry hair bead is caught in the zip.',
              ),
              set('coat_checked'),
              journal(
                'Danya’s puffer jacket: the inside pocket is empty, with a strawberry bead from a child’s hair tie caught in its zip. Small hands have been in there.',
              ),
            ],
          ),
          always([
            say('The puffer jacket hangs there like a man with his hands in his pockets. Empty ones.'),
          ]),
        ]),
        coats.look(
          'bags',
          'Bags',
          'Shopping bags under the bench, a whole dynasty of them, each one holding the next.',
        ),
        coats.look(
          'crossbody',
          'Small bag',
          'Mira’s small weekend bag. She took her work bag to the hospital, and her patience with her.',
        ),
        coats.look(
          'plaid',
          'Blanket',
          'A tartan blanket folded over the hook, for Oma’s knees when she comes home.',
        ),
        coats.look(
          'blue_jacket',
          'Blue jacket',
          'Lena’s blue rain jacket. She took the yellow one to the seaside.',
        ),
        coats.look(
          'hats',
          'Hats',
          'A fur hat for winter, a sun hat for hope, and a bobble hat with a cat’s face for Lena.',
        ),
        coats.look(
          'umbrella',
          'Umbrella',
          'A black umbrella, dry. It hasn’t rained since I got here, or I slept through it.',
        ),
        coats.look(
          'bench',
          'Shoe bench',
          'A shoe bench. Danya’s trainers are gone; his slippers wait in their place, patient as dogs.',
        ),
      ],
    },
    hall_corridor: {
      name: 'Hall',
      image: corridor.image,
      exits: [exitOf('back', 'hall_coats', 'Front door')],
      hotspots: [
        corridor.zoom('turntable', 'Record player', 'hall_turntable'),
        corridor.door('door_bedroom', 'Lena’s room', 'bedroom'),
        corridor.zoom('sideboard', 'Sideboard', 'hall_sideboard'),
        corridor.zoom('map', 'City map', 'cu_map'),
        corridor.look(
          'bathroom',
          'Bathroom',
          'I splash cold water on my face. It helps the way a handshake helps a drowning man.',
        ),
        corridor.look(
          'radiator',
          'Radiator',
          'A lukewarm radiator with a pair of Lena’s socks drying on it.',
        ),
        corridor.look('vase', 'Vase', 'Dried pampas grass in a tall vase, shedding at every draught.'),
        corridor.look(
          'drawers',
          'Chest of drawers',
          'Gloves, keys to doors long gone, and the guarantee for a hairdryer from 2011.',
        ),
        corridor.look(
          'mirror',
          'Mirror',
          'A man of fifty with sofa creases on his cheek. I’ve had better afternoons. I’ve had worse clients.',
        ),
        corridor.look(
          'switch',
          'Light switch',
          'The hall light, on a timer. It clicks off whenever I start to think.',
        ),
      ],
    },
    cu_map: {
      name: 'City map',
      image: map.image,
      exits: [exitOf('back', 'hall_corridor', 'Hall')],
      hotspots: [
        map.look(
          'mapdetail',
          'Pins',
          'Berlin with coloured pins: school, hospital, Oma’s allotment. And one pin far out east, pressed in hard, on the Hoppegarten racecourse.',
        ),
      ],
    },
    hall_turntable: {
      name: 'Record player',
      image: turntable.image,
      exits: [exitOf('back', 'hall_corridor', 'Hall')],
      hotspots: [
        turntable.spot('record', 'Record', [
          when(
            ['found_note4', '!track_known'],
            [
              say(
                'The LP on the turntable: the Lindholm Sisters, 1978. Side one, track three: “Blue Jeans on the Mirror”. Mama’s dancing song, says the note.',
              ),
              set('track_known'),
              journal(
                'Lena’s fourth note led to the record player. Track three of her mother’s favourite LP is “Blue Jeans on the Mirror”. In a child’s treasure hunt that isn’t a song, it’s an address.',
              ),
            ],
          ),
          when(
            ['track_known'],
            [say('“Blue Jeans on the Mirror.” I hum a bar. Nobody should ever hear that.')],
          ),
          always([say('An LP by the Lindholm Sisters, 1978, in a sleeve full of flares and optimism.')]),
        ]),
        turntable.spot('robot', 'Tin robot', [
          when(
            ['!robot_checked'],
            [
              say(
                'A tin robot with a hatch in its chest, Lena’s money box. Inside, instead of coins: three scraps of yellow paper in my client’s handwriting.',
              ),
              give('torn_a'),
              give('torn_b'),
              give('torn_c'),
              set('robot_checked'),
              journal(
                'The note with Mira’s number, torn in three and fed to Lena’s tin robot. Danya didn’t want me calling his sister. I’ll have to put her back together.',
              ),
            ],
          ),
          always([say('The robot’s chest is empty. He looks lighter for it.')]),
        ]),
        turntable.look(
          'turntable',
          'Turntable',
          'An old turntable with a new needle. Somebody in this family still loves it.',
        ),
        turntable.look(
          'cabinet',
          'Record cabinet',
          'Records in alphabetical order up to M, then chaos. Someone gave up at Mahler.',
        ),
        turntable.look(
          'switch_console',
          'Games console',
          'A games console wound in its own cable and boxed, with a card on top: “150, no offers.” Somebody is selling.',
        ),
        turntable.look('glass', 'Glass', 'An inch of flat cola. Danya’s breakfast, lunch or dinner.'),
        turntable.look(
          'dyson',
          'Vacuum cleaner',
          'A cordless vacuum on its wall mount, spotless. It’s never used, or it’s used constantly.',
        ),
        turntable.look(
          'socket',
          'Socket',
          'An adapter plugged into an adapter plugged into the wall. Fire insurance is for other people.',
        ),
      ],
    },
    hall_sideboard: {
      name: 'Sideboard',
      image: sideboard.image,
      exits: [exitOf('back', 'hall_corridor', 'Hall')],
      // Oma's glasses stay on the sideboard.
      onLeave: [unset('glasses_on')],
      overlays: [
        {
          type: 'image',
          image: art.file('overlays', 'sideboard_no_scissors', 'webp'),
          rect: [0.08649553571428571, 0.7539583333333333, 0.5231584821428571, 0.24604166666666666],
          if: ['has_taken_scissors'],
        },
        {
          type: 'image',
          image: art.file('overlays', 'sideboard_no_earring', 'webp'),
          rect: [0.31138392857142855, 0.7175, 0.13113839285714285, 0.123125],
          if: ['earring_found'],
        },
      ],
      hotspots: [
        sideboard.spot('box', 'Carved box', [
          when(
            ['!found_note1'],
            [
              say(
                'A little carved box with a paper sticking out of the lid: “FOR MAMA!!! OPEN ME FIRST!” I’m not Mama, but I’m what she has today.',
              ),
              give('note1'),
              set('found_note1'),
              journal(
                'A note from Lena in a box on the sideboard: a treasure hunt “for Mama”. She found Oma’s treasure, she says, but can’t tell who had it. Clue one: the rooster who never crows.',
              ),
            ],
          ),
          always([say('The box is empty now. It did its job.')]),
        ]),
        sideboard.spot(
          'earring_real',
          'Red earring',
          [
            when(
              ['found_note5', 'glasses_on'],
              [
                say(
                  'Through Oma’s glasses the glitter sorts itself out: brass, brass, glass, and one small garnet set in real gold, hiding among the cheap ones. Lena, you clever thing.',
                ),
                give('earring'),
                set('earring_found'),
                journal(
                  'One of Oma Galina’s garnet earrings, hidden among the costume jewellery on the sideboard: the treasure at the end of Lena’s hunt. The other one is on a pawn ticket.',
                ),
              ],
            ),
            when(
              ['found_note5'],
              [
                say(
                  'The dish of earrings swims in front of my eyes. Only Oma’s eyes can tell the real one, says Lena.',
                ),
              ],
            ),
            always([say('A little earring with a red stone, among a dish of cheap ones. Glitter, mostly.')]),
          ],
          undefined,
          // Once taken, the patch shows the place empty and there is nothing left to pick up.
          ['!earring_found'],
        ),
        sideboard.spot('hoops', 'Hoops', [
          when(
            ['glasses_on'],
            [say('With the glasses on, the hoops are what they are: gold-coloured, not gold.')],
          ),
          always([say('Big gold hoops, the kind that turn your ears green by Tuesday.')]),
        ]),
        sideboard.spot('bowl', 'Dish', [
          when(
            ['glasses_on'],
            [say('Sharp as a pin now: plastic pearls, a bent brooch, a ring from a cracker.')],
          ),
          always([say('A dish of costume jewellery, all of it shining as if it meant it.')]),
        ]),
        sideboard.spot(
          'scissors',
          'Scissors',
          [
            always([
              say('Dressmaker’s scissors, sharp enough to cut a lie in half. I borrow them.'),
              give('scissors'),
              set('has_taken_scissors'),
            ]),
          ],
          undefined,
          ['!has_taken_scissors'],
        ),
        sideboard.spot(
          'glasses',
          'Reading glasses',
          [
            when(
              ['found_note5', '!earring_found'],
              [
                say(
                  'Oma Galina’s reading glasses, thick as bottle ends. I put them on. The room turns to soup, except what’s right under my nose.',
                ),
                set('glasses_on'),
              ],
            ),
            when(['glasses_on'], [say('I’m wearing them. Everything beyond arm’s length is a rumour.')]),
            always([
              say(
                'Oma’s reading glasses, strong as a magnifier. Mine are in my car, across town, like my afternoon.',
              ),
            ]),
          ],
          {
            pawn_ticket: [
              when(
                ['!pawn_read'],
                [
                  say(
                    'I hold the pawn ticket under Oma’s lenses like under a magnifier. The smudge turns into letters, and the letters into a name.',
                  ),
                  set('pawn_read'),
                  journal(
                    'The pawn ticket, read through Oma’s glasses: Leihhaus Moser, Saturday, one gold earring with a garnet, 180 euros, pledged by Daniil Sokolov. He pawned his mother’s earring for a fraction of his debt.',
                  ),
                ],
              ),
              always([say('I’ve read it. Reading it again won’t make it kinder.')]),
            ],
          },
        ),
        sideboard.spot('thread', 'Reel of thread', [
          when(
            ['wendel_seam_seen', '!thread_match'],
            [
              say(
                'A reel of plum-coloured thread with a needle still in it. The same plum as Wendel’s new seam, and the reel missing from the kitchen tin.',
              ),
              set('thread_match'),
              journal(
                'The plum thread on the sideboard matches Wendel’s new seam; it belongs in the sewing tin in the kitchen. Somebody sewed up the llama in a hurry and left the needle in.',
              ),
            ],
          ),
          always([say('A reel of plum-coloured thread with a needle stuck in it, abandoned mid-job.')]),
        ]),
        sideboard.spot('frame', 'Photo frame', [
          when(
            ['!frame_seen'],
            [
              say(
                'A man and a boy at the races, both squinting into the sun. I turn the frame over. Someone has written on the back.',
              ),
              photoBack(),
              set('frame_seen'),
              journal(
                'A photo on the sideboard: Danya as a boy with his father at Hoppegarten. On the back, in the father’s hand, his lucky numbers. A family heirloom of the unhelpful kind.',
              ),
            ],
          ),
          always([photoBack()]),
        ]),
        sideboard.look(
          'tree',
          'Jewellery stand',
          'A brass jewellery stand with nothing on it but a hair tie. Oma’s garnets used to hang here.',
        ),
        sideboard.look(
          'rabbit',
          'Porcelain rabbit',
          'A porcelain rabbit with one ear glued back on, with the love and the precision of a child.',
        ),
        sideboard.look('lid', 'Lid', 'A jam-jar lid serving as a tray for coins and one lonely button.'),
        sideboard.look(
          'bb',
          'Hair grips',
          'A heap of hair grips. In films they open locks. In life they open nothing.',
        ),
        sideboard.look(
          'punch',
          'Hole punch',
          'A hole punch, full to the brim with confetti of filed papers.',
        ),
        sideboard.look(
          'cables',
          'Chargers',
          'Chargers for phones this family stopped owning years ago. None for mine, wherever mine is.',
        ),
        sideboard.look(
          'zigzag',
          'Zigzag ribbon',
          'A roll of zigzag ribbon for a craft project that never happened and never will.',
        ),
      ],
    },
  };
}
