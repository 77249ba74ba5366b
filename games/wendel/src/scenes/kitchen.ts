// The kitchen, walked round from the sink past the stove and the fridge to the pantry and the table.
import { always, exitOf, give, journal, say, set, when } from 'lumo/engine';
import type { Branch, Scene } from 'lumo/engine';
import type { Art } from '../art';
import { placeOf } from './place';

/** The secret note under a heat source that would ruin it. */
const notThisHeat = (line: string): Record<string, Branch[]> => ({ note3: [always([say(line)])] });

export function kitchen(art: Art): Record<string, Scene> {
  const sink = placeOf(art, 'kitchen_sink');
  const stove = placeOf(art, 'kitchen_stove');
  const magnets = placeOf(art, 'cu_magnets');
  const dining = placeOf(art, 'kitchen_dining');
  const window = placeOf(art, 'kitchen_window');
  const fridge = placeOf(art, 'kitchen_fridge');
  const pantry = placeOf(art, 'kitchen_pantry');
  return {
    kitchen_sink: {
      name: 'Kitchen sink',
      image: sink.image,
      onFirstEnter: [
        say(
          'A narrow kitchen that smells of dill and burnt coffee. Whoever made mine rinsed the pot and forgot the mug.',
        ),
      ],
      exits: [exitOf('back', 'living', 'Living room'), exitOf('right', 'kitchen_stove', 'Stove')],
      hotspots: [
        sink.spot(
          'mug',
          'Mug',
          [
            when(
              ['!mug_seen'],
              [
                say(
                  'A cream-coloured mug with a brown ring at the bottom. The dregs have a chalky rim. My coffee, I’d bet my fee on it.',
                ),
                set('mug_seen'),
              ],
            ),
            when(
              ['!drug_proof'],
              [say('The chalky dregs in the cream mug. I’d like something to compare them with.')],
            ),
            always([say('Exhibit A: one mug, two tablets, one afternoon gone.')]),
          ],
          {
            blister: [
              when(
                ['!drug_proof'],
                [
                  say(
                    'I crumble a corner of an empty pocket into the dregs. Same white grit, same bitter smell. My coffee came with a sleeping draught and milk.',
                  ),
                  set('drug_proof', 'mug_seen'),
                  journal(
                    'The dregs in the cream mug match the Dormiphen from the sofa. Two tablets in my coffee, served with a smile. Danya made that coffee.',
                  ),
                ],
              ),
              always([say('I’ve proved the point. The mug isn’t getting any guiltier.')]),
            ],
          },
        ),
        sink.spot('rooster', 'Rooster', [
          when(
            ['found_note1', '!rooster_done'],
            [
              say(
                'The ceramic rooster on the top shelf: awake, never crowing. A corner of paper sticks out from under his feet. Too high for me without something to stand on.',
              ),
              set('rooster_needs_chair'),
            ],
          ),
          when(['rooster_done'], [say('The rooster has given up his secret. He looks relieved.')]),
          always([
            say(
              'A ceramic rooster on the top shelf, keeping watch over the kitchen. Wide awake, never a crow.',
            ),
          ]),
        ]),
        sink.spot(
          'toaster',
          'Toaster',
          [always([say('A toaster, crumbs and all. It warms gently, from both sides.')])],
          {
            note3: [
              when(
                ['has:note3', '!note3_heated'],
                [
                  say(
                    'I hold the blank note over the slots, high enough not to scorch it. Slowly, brown letters crawl out of nowhere. Lemon juice. Lena reads the same spy books I did.',
                  ),
                  set('note3_heated'),
                  journal(
                    'Warmed over the toaster, the blank note showed its secret in brown letters: “Ask the fox what he is reading.” Clue three was written in lemon juice.',
                  ),
                ],
              ),
              when(
                ['note3_heated'],
                [say('The lemon writing is as brown as it gets. Any more heat and it’s toast.')],
              ),
            ],
          },
        ),
        sink.spot('under_sink', 'Cupboard under the sink', [
          when(
            ['!receipt_found'],
            [
              say(
                'Bin, bleach, a bag of bags. On top of the rubbish lies a pharmacy receipt, barely crumpled. People are careless with paper when they think nobody reads it.',
              ),
              give('receipt'),
              set('receipt_found'),
              journal(
                'In the bin under the sink: a receipt from the Moorweg pharmacy, Saturday evening, for Dormiphen 25 mg. Somebody planned my nap a day ahead.',
              ),
            ],
          ),
          always([say('Nothing else in the bin worth the smell. I checked twice. I’m a professional.')]),
        ]),
        sink.look(
          'blue_plate',
          'Blue plate',
          'A blue plate in the rack, painted with fish that look surprised to be there.',
        ),
        sink.look(
          'shelf',
          'Spice shelf',
          'Spices in jars with Cyrillic labels, and one in German, which is the paprika. Oma Galina runs this shelf.',
        ),
        sink.look(
          'lunchbox',
          'Lunch box',
          'A dinosaur lunch box, rinsed and waiting for Monday. Lena’s, by the stickers.',
        ),
        sink.look(
          'tin_box',
          'Biscuit tin',
          'An old tin that once held Danish biscuits and now holds sewing things, as they all do in the end. The slot for the plum-coloured reel is empty.',
        ),
        sink.look('utensils', 'Utensils', 'Wooden spoons, a ladle and a whisk that has seen things.'),
        sink.look(
          'fruit',
          'Fruit',
          'Apples and a banana going brown. No lemons; in this house lemons live in the fridge.',
        ),
        sink.look(
          'pod_machine',
          'Capsule machine',
          'A capsule machine, stone cold. My coffee didn’t come from this one. It was made the slow way, by hand.',
        ),
        sink.look(
          'filter_machine',
          'Filter machine',
          'The filter machine, its glass pot rinsed and still wet. The only thing in this kitchen anyone bothered to clean today.',
        ),
        sink.look(
          'tea_tin',
          'Tea tin',
          'Loose black tea, strong enough to stand a spoon in. Oma’s. She’d never have served a guest coffee.',
        ),
        sink.look('jug', 'Jug', 'A water jug with a slice of cucumber in it, a spa for one vegetable.'),
        sink.look(
          'sink',
          'Sink',
          'Two plates and a frying pan soaking. The kind of washing-up that waits for someone else.',
        ),
        sink.look(
          'filters',
          'Coffee filters',
          'A box of paper filters and one used filter balled up beside it. Whoever made coffee today was in a hurry.',
        ),
      ],
    },
    kitchen_stove: {
      name: 'Stove',
      image: stove.image,
      exits: [exitOf('left', 'kitchen_sink', 'Sink'), exitOf('right', 'kitchen_fridge', 'Fridge')],
      hotspots: [
        stove.zoom('magnets', 'Magnets', 'cu_magnets'),
        stove.spot(
          'kettle',
          'Kettle',
          [always([say('An electric kettle, half full and cold.')])],
          notThisHeat(
            'Steam would make the paper soggy and the writing run. I want the note warm, not poached.',
          ),
        ),
        stove.spot(
          'hob',
          'Hob',
          [always([say('A gas hob with one blackened burner.')])],
          notThisHeat('An open flame and a scrap of paper. I know how that story ends, and it ends in ash.'),
        ),
        stove.spot(
          'oven',
          'Oven',
          [always([say('The oven, cold, with a tray of crumbs from yesterday’s pirozhki.')])],
          notThisHeat(
            'The oven takes a quarter of an hour to heat, then bakes whatever it gets. I want something gentler.',
          ),
        ),
        stove.look(
          'oven_clock',
          'Oven clock',
          'The oven clock blinks 00:00. No help there; it gave up on time long before I did.',
        ),
        stove.look('pot', 'Pot', 'A pot of borscht under a lid, dark as ink. It would cure me or finish me.'),
        stove.look(
          'knife',
          'Knife',
          'A kitchen knife on the board. Too clumsy for stitches, too serious for my mood.',
        ),
        stove.look(
          'bottles',
          'Bottles',
          'Oil, vinegar and a bottle of something home-made with cherries in it. Not while I’m on duty.',
        ),
        stove.look('bowl', 'Bowl', 'A mixing bowl with a dusting of flour. Someone baked, or meant to.'),
        stove.look(
          'drawers',
          'Drawers',
          'Cutlery, clothes pegs, rubber bands. No scissors. In this flat the scissors live in the hall, I was told, with everything else worth borrowing.',
        ),
        stove.look(
          'sockets',
          'Sockets',
          'Two sockets, one with a scorch mark that tells its own short story.',
        ),
      ],
    },
    cu_magnets: {
      name: 'Magnets',
      image: magnets.image,
      exits: [exitOf('back', 'kitchen_stove', 'Stove')],
      hotspots: [
        magnets.spot('m_hackescher', 'Hackescher Markt magnet', [
          when(
            ['jeans_searched'],
            [
              say(
                'Hackescher Markt. Danya’s betting shop is two doors down, says his slip. Some souvenirs you collect on purpose.',
              ),
            ],
          ),
          always([say('A souvenir magnet from Hackescher Markt: a tram in front, tourists behind.')]),
        ]),
        magnets.look(
          'm_schwartz',
          'Locksmith magnet',
          '“Schwartz Locksmiths, day and night.” If anyone locks me in, I know whom to call. If I find a phone.',
        ),
        magnets.look(
          'm_samariter',
          'First-aid magnet',
          'A first-aid magnet with the numbers that matter: 112 for an ambulance, 110 for the police.',
        ),
        magnets.look('m_cards', 'Playing-card magnet', 'An ace of spades. Danya’s, I’d bet, and I’d lose.'),
        magnets.look(
          'm_hood',
          'Red Riding Hood magnet',
          'Little Red Riding Hood and the wolf, sharing a magnet. Nobody in fairy tales locks their doors either.',
        ),
      ],
    },
    kitchen_dining: {
      name: 'Dining corner',
      image: dining.image,
      exits: [exitOf('left', 'kitchen_pantry', 'Pantry')],
      hotspots: [
        dining.zoom('window', 'Window', 'kitchen_window'),
        dining.spot('chair_grey', 'Grey chair', [
          when(
            ['rooster_needs_chair', '!rooster_done'],
            [
              say(
                'I carry the grey chair to the shelf, climb up with the grace of a man drugged at two, and slide the paper out from under the rooster. Clue number two.',
              ),
              give('note2'),
              set('rooster_done', 'found_note2'),
              journal(
                'Lena’s second note was under the ceramic rooster on the top shelf. She must have climbed this chair to put it there. Her mother would have a fit.',
              ),
            ],
          ),
          always([say('A grey chair, the steady one. The others wobble.')]),
        ]),
        dining.look(
          'table',
          'Table',
          'An oilcloth printed with lemons, and Lena’s maths homework, abandoned at question six.',
        ),
        dining.look('chair_left', 'Chair', 'A wooden chair with one short leg. It rocks if you look at it.'),
        dining.look(
          'chair_right',
          'Chair',
          'A chair with a cushion tied on. Oma’s, by the height of the cushion.',
        ),
        dining.look('curtain_l', 'Curtain', 'A net curtain, yellowed at the hem by years of soup steam.'),
        dining.look('curtain_r', 'Curtain', 'The other curtain. Same story, other side.'),
        dining.look(
          'lamp',
          'Lamp',
          'A low lamp over the table with a shade of paper cranes. Somebody folded a hundred.',
        ),
        dining.look(
          'picture',
          'Picture',
          'A print of a birch wood. Every Russian flat has one, like a passport.',
        ),
        dining.look(
          'larder',
          'Larder door',
          'A narrow door to the larder: broom, mop, dust. No secrets, only housework.',
        ),
      ],
    },
    kitchen_window: {
      name: 'Kitchen window',
      image: window.image,
      exits: [exitOf('back', 'kitchen_dining', 'Dining corner')],
      hotspots: [
        window.spot('handle', 'Window handle', [
          when(
            ['!window_opened'],
            [
              say(
                'I open the window. Cold air, wet leaves, somebody else’s cigarette. My head clears by a size.',
              ),
              set('window_opened'),
            ],
          ),
          always([say('The window stays open. The courtyard breathes in, I breathe out.')]),
        ]),
        window.look(
          'courtyard',
          'Courtyard',
          'A Berlin courtyard: bins, bicycles, a chestnut tree dropping conkers on the bin lids like a drummer with no rhythm.',
        ),
        window.look('orchid', 'Orchid', 'An orchid with one flower left, hanging on out of spite.'),
        window.look(
          'succulents',
          'Succulents',
          'Three succulents in egg cups. Impossible to kill, which is why they’re here.',
        ),
        window.look(
          'can',
          'Watering can',
          'A tin watering can, half full, for the plants that actually need it.',
        ),
        window.look('spray', 'Plant mister', 'A plant mister. I give myself a spray in the face. Better.'),
        window.look(
          'frog',
          'Frog',
          'A ceramic frog with a crown. Someone kissed it once, I’d bet, and was disappointed.',
        ),
        window.look(
          'hairtie',
          'Hair tie',
          'A hair tie with a plastic strawberry on it. Lena’s, dropped where she stood to water the orchid.',
        ),
      ],
    },
    kitchen_fridge: {
      name: 'Fridge',
      image: fridge.image,
      exits: [exitOf('left', 'kitchen_stove', 'Stove'), exitOf('right', 'kitchen_pantry', 'Pantry')],
      hotspots: [
        fridge.spot('lemon', 'Lemon', [
          when(
            ['has:note3', '!note3_heated'],
            [
              say(
                'A lemon with one corner cut off and the cut dried hard. A few drops gone, too few for tea. About enough to write a secret.',
              ),
            ],
          ),
          always([say('A lemon with one corner cut off. An odd way to use a lemon.')]),
        ]),
        fridge.look(
          'smietana',
          'Smetana',
          'A tub of smetana, the sour cream this family puts on everything except tea.',
        ),
        fridge.look(
          'milk',
          'Milk',
          'Milk, open. I sniff it: fine. The one thing in this flat still innocent.',
        ),
        fridge.look(
          'dessert',
          'Puddings',
          'Two chocolate puddings with “LENA” on the lids in marker. Labelled property. I respect that.',
        ),
        fridge.look('eggs', 'Eggs', 'Eggs, one of them cracked. I know how it feels.'),
        fridge.look('jar', 'Gherkins', 'Pickled gherkins with a date on the lid in Oma’s hand. A good year.'),
        fridge.look('crisper', 'Vegetable drawer', 'Beetroot, dill and a cabbage big enough to sit on.'),
        fridge.look(
          'door_bottles',
          'Bottles in the door',
          'Kefir, mustard, and a bottle of vodka lying down as if it needed the rest.',
        ),
      ],
    },
    kitchen_pantry: {
      name: 'Pantry',
      image: pantry.image,
      exits: [exitOf('left', 'kitchen_fridge', 'Fridge'), exitOf('right', 'kitchen_dining', 'Dining corner')],
      hotspots: [
        pantry.spot(
          'choc',
          'Chocolate spread',
          [
            when(
              ['found_note2', '!jar_open', '!jar_stuck'],
              [
                say(
                  'The sweetest jar on the shelf, as the note says, and something folded under the lid. The lid won’t budge. My hand skids over it like over a wet doorknob.',
                ),
                set('jar_stuck'),
              ],
            ),
            when(
              ['jar_stuck', '!jar_open'],
              [say('Still stuck. My palm slides right off the lid. I need a better grip.')],
            ),
            when(['jar_open'], [say('The jar is open. I resist the spoon. Mostly.')]),
            always([
              say('A big jar of chocolate spread, its lid glued shut with chocolate. Not my business. Yet.'),
            ]),
          ],
          {
            tea_towel: [
              when(
                ['jar_stuck', '!jar_open'],
                [
                  say(
                    'I wrap the tea towel round the lid, like every grandmother in history, and twist. It gives with a sticky pop. Inside the lid: a folded square of paper.',
                  ),
                  give('note3'),
                  set('jar_open'),
                  journal(
                    'Lena’s third note was folded inside the lid of the chocolate jar. It is blank but for one pencilled line: make it warm, not fire. Paper that wants heat. I know that trick.',
                  ),
                ],
              ),
              when(['jar_open'], [say('The jar is open already. The towel has done its duty.')]),
              when(['found_note2'], [say('Let me try the lid bare-handed first. A man has his pride.')]),
              always([say('I have no reason to wrestle a jar of chocolate spread. None I’d admit to.')]),
            ],
          },
        ),
        pantry.spot('honey', 'Honey', [
          when(
            ['found_note2'],
            [say('Honey is sweet, but this jar opens like a gossip. The note wants a stuck one.')],
          ),
          always([
            say(
              'Honey from a Brandenburg beekeeper, with a bee on the label who looks pleased with himself.',
            ),
          ]),
        ]),
        pantry.spot('towels', 'Tea towels', [
          when(
            ['!has:tea_towel'],
            [say('A stack of clean tea towels. I borrow the one on top.'), give('tea_towel')],
          ),
          always([say('I have a tea towel. One is enough for any man.')]),
        ]),
        pantry.look('pumpkin', 'Pumpkin', 'A pumpkin waiting for soup or Halloween, whichever comes first.'),
        pantry.look('basket', 'Basket', 'Onions and garlic. Vampires don’t stand a chance in this flat.'),
        pantry.look('rolls', 'Kitchen roll', 'Kitchen roll, a four-pack with one gone.'),
        pantry.look('rolls2', 'Toilet paper', 'A tower of toilet paper. This family remembers 2020.'),
        pantry.look('wine', 'Wine', 'A bottle of Georgian red with a ribbon on it, saved for a birthday.'),
        pantry.look(
          'magazine',
          'Magazine',
          'A cooking magazine open at “Ten ways with beetroot”. They found eleven.',
        ),
        pantry.look('toothpicks', 'Toothpicks', 'A pot of toothpicks. No lock picks among them. I looked.'),
        pantry.look('syrup', 'Syrup', 'Raspberry syrup for Lena’s water. Mostly for Lena’s water.'),
        pantry.look(
          'biscuits',
          'Biscuits',
          'A packet of biscuits opened from the wrong end. Danya’s work, I’d guess.',
        ),
        pantry.look(
          'bags',
          'Paper bags',
          'Paper bags kept for reuse, folded with love and never used again.',
        ),
      ],
    },
  };
}
