// Lena's room: the mirror, the desk with the old phone and the calendar, the bed and the nightstand.
import { always, doc, docRef, exitOf, give, journal, puzzle, say, set, when } from 'lumo/engine';
import type { Scene } from 'lumo/engine';
import type { Art } from '../art';
import { birthdayDecal, closeUpFrame, wholePhoto } from './calendar';
import { placeOf } from './place';

const diaryPages = ['diary1', 'diary2', 'diary3', 'diary4'].map(docRef);
export const readDiary = () => doc('Lena’s diary', diaryPages, 'The last four pages, in purple ink.');

export function bedroom(art: Art): Record<string, Scene> {
  const room = placeOf(art, 'bedroom');
  const desk = placeOf(art, 'bedroom_desk');
  const calendar = placeOf(art, 'cu_calendar');
  const bed = placeOf(art, 'bedroom_bed');
  const drawings = placeOf(art, 'cu_drawings');
  const nightstand = placeOf(art, 'bedroom_nightstand');
  return {
    bedroom: {
      name: 'Lena’s room',
      image: room.image,
      onFirstEnter: [
        say(
          'Lena’s room, tidier than mine, which is not a high bar. Everything sorted by colour, except the truth.',
        ),
      ],
      exits: [exitOf('back', 'hall_corridor', 'Hall'), exitOf('right', 'bedroom_bed', 'Bed')],
      hotspots: [
        room.zoom('desk', 'Desk', 'bedroom_desk'),
        room.door('bed', 'Bed', 'bedroom_bed'),
        room.spot('jeans_mirror', 'Jeans on the mirror', [
          when(
            ['track_known', '!found_note5'],
            [
              say(
                'Blue jeans over the mirror frame, just like the song. In the little coin pocket, rolled tight as a cigarette: the fifth note.',
              ),
              give('note5'),
              set('found_note5'),
              journal(
                'Lena’s last note was in the jeans on her mirror. The treasure lies with the glitter that isn’t real, and only Oma’s eyes can tell which is which. Oma’s glasses are on the sideboard.',
              ),
            ],
          ),
          when(['found_note5'], [say('The jeans have given up their note. They hang there, relieved.')]),
          always([say('A pair of children’s jeans hung over the mirror frame, drying or forgotten.')]),
        ]),
        room.look(
          'mirror',
          'Mirror',
          'Lena’s mirror, stuck all over with cats and planets. Among them I look like a planet nobody wanted.',
        ),
        room.look(
          'chair',
          'Chair',
          'A swivel chair with a cardigan on its back. It spins if you touch it. I touch it.',
        ),
        room.look(
          'backpack',
          'School bag',
          'A school bag with a plush frog on the zip. Empty; the trip bag took everything.',
        ),
        room.look(
          'window',
          'Window',
          'The courtyard and the chestnut tree. From here Lena can see into the kitchen, and I bet she does.',
        ),
        room.look('poster', 'Poster', 'A poster of the solar system with Pluto defiantly included.'),
        room.look(
          'floor_bag',
          'Sports bag',
          'A sports bag with a swimming costume in it, still damp from Thursday. Nobody ever empties these.',
        ),
      ],
    },
    bedroom_desk: {
      name: 'Desk',
      image: desk.image,
      exits: [exitOf('back', 'bedroom', 'Lena’s room')],
      overlays: [birthdayDecal(wholePhoto)],
      hotspots: [
        desk.spot('phone', 'Old phone', [
          when(
            ['!phone_charged', '!cable_free'],
            [
              say(
                'An old smartphone in a cracked glitter case, dead as a doornail. Its charger is plugged in somewhere, but the cable is lost in a knot behind the desk.',
              ),
              set('phone_seen'),
              journal(
                'Lena’s old phone lies on her desk with a flat battery. If I can charge it, and get past the lock screen, and find Mira’s number, I can call her. A fine day for ifs.',
              ),
            ],
          ),
          when(
            ['!phone_charged', 'cable_free'],
            [
              say(
                'I plug the freed cable into the phone. A battery icon, a shiver, and the lock screen wakes, asking for a four-digit passcode.',
              ),
              set('phone_charged', 'phone_seen'),
              journal(
                'Lena’s old phone is charging and wants a four-digit passcode. A twelve-year-old picks a passcode she can’t possibly forget.',
              ),
            ],
          ),
          always([puzzle('daughter_phone')]),
        ]),
        desk.spot('cables', 'Tangle of cables', [
          when(
            ['!cable_free'],
            [
              say(
                'A knot worthy of a sailor. I pick it apart loop by loop until the phone charger comes free and reaches the desk.',
              ),
              set('cable_free'),
              journal('I untangled the cables behind Lena’s desk. The old phone’s charger reaches it now.'),
            ],
          ),
          always([say('The cables lie tame. For the moment.')]),
        ]),
        desk.spot('power_strip', 'Power strip', [
          when(
            ['!cable_free'],
            [
              say(
                'A power strip with everything plugged in: lamp, laptop, fairy lights, and one cable lost in a knot.',
              ),
            ],
          ),
          always([say('The power strip hums contentedly. Everything charges.')]),
        ]),
        desk.zoom('calendar', 'Calendar', 'cu_calendar'),
        desk.look(
          'checklist',
          'Checklist',
          'A packing list for the class trip, every line ticked in purple: toothbrush, swimming things, torch, “be brave”.',
        ),
        desk.look(
          'books',
          'Books',
          'Spy stories, a dinosaur atlas and “Invisible Ink and Other Tricks”. The last one has a bookmark in it. Of course it does.',
        ),
        desk.look(
          'book2',
          'Exercise book',
          'A maths exercise book. Question six remains unsolved. I sympathise.',
        ),
        desk.look('laptop', 'Laptop', 'A school laptop with a sticker on the lid: “NO UNCLES”. Fair.'),
        desk.look(
          'folder',
          'Folder',
          'Certificates: swimming, reading, and “Most Helpful Classmate”. I believe every one of them.',
        ),
        desk.look(
          'headphones',
          'Headphones',
          'Cat-ear headphones with one ear bent: music for a girl who doesn’t want to hear the grown-ups argue.',
        ),
        desk.look('flowers', 'Flowers', 'Dried flowers in a jam jar, keeping their colour like a promise.'),
        desk.look(
          'pencils',
          'Pencils',
          'Coloured pencils sorted like a rainbow. The purple one is down to a stub.',
        ),
        desk.look(
          'pig',
          'Piggy bank',
          'A piggy bank that should rattle and doesn’t. Somebody borrowed from a twelve-year-old.',
        ),
        desk.look(
          'frame_desk',
          'Photo',
          'Lena, her mother and her grandmother on a beach, all three pulling the same face. Oma wears her garnet earrings.',
        ),
        desk.look(
          'wall_art',
          'Drawing',
          'A crayon family: Mama, Oma, Lena, Wendel, and Uncle Danya a little apart, with a rain cloud over his head.',
        ),
      ],
    },
    cu_calendar: {
      name: 'Calendar',
      image: calendar.image,
      exits: [exitOf('back', 'bedroom_desk', 'Desk')],
      overlays: [birthdayDecal(closeUpFrame)],
      hotspots: [
        calendar.spot('bday', 'Circled day', [
          when(
            ['!bday_seen'],
            [
              say(
                'September, with the twenty-seventh circled in red and a heart beside it. That’s today. Lena turns twelve on a coach home from the seaside.',
              ),
              set('bday_seen'),
              journal(
                'On Lena’s calendar today’s date, the twenty-seventh of September, is circled with a heart: “My birthday!!” Twenty-seven, nine. Children use their birthdays for everything.',
              ),
            ],
          ),
          always([say('The twenty-seventh, circled twice for luck. Happy birthday, Lena.')]),
        ]),
        calendar.look(
          'cal_art',
          'Picture',
          'September’s picture: three round blobs on a blue ground, titled “Autumn”. Modern art reaches every wall in the end.',
        ),
        calendar.look(
          'pendant',
          'Pendant',
          'A little gold heart on a chain, hanging from the calendar nail. Too cheap to pawn, luckily.',
        ),
      ],
    },
    bedroom_bed: {
      name: 'Bed',
      image: bed.image,
      exits: [exitOf('back', 'bedroom', 'Lena’s room'), exitOf('left', 'bedroom_nightstand', 'Nightstand')],
      hotspots: [
        bed.spot('pillow', 'Pillow', [
          when(
            ['!diary_found'],
            [
              say(
                'Under the pillow, where every secret in the world is kept: a green diary with a three-wheel lock and “PRIVATE!!!” on the cover.',
              ),
              set('diary_found'),
              journal(
                'Lena’s diary was under her pillow, locked with three wheels. The cover says the code is in her drawings. Children are honest even when they hide things.',
              ),
            ],
          ),
          when(['!diary_read'], [puzzle('diary')]),
          always([readDiary()]),
        ]),
        bed.zoom('drawings', 'Drawings', 'cu_drawings'),
        bed.look(
          'drawer',
          'Drawer',
          'Socks, a torch and a bag of marbles. The torch works and the marbles are all there.',
        ),
        bed.look('basket', 'Laundry basket', 'Lena’s clothes, folded by someone who isn’t Lena.'),
        bed.look(
          'wardrobe',
          'Wardrobe',
          'A wardrobe with a horse poster on its door. Inside: dresses she hates and jumpers she loves.',
        ),
        bed.look('rug', 'Rug', 'A round rug shaped like a slice of lemon. This family and lemons.'),
        bed.look(
          'duvet',
          'Duvet',
          'A duvet printed with stars, pulled tight. She made her bed before the trip. I’m impressed.',
        ),
      ],
    },
    cu_drawings: {
      name: 'Drawings',
      image: drawings.image,
      exits: [exitOf('back', 'bedroom_bed', 'Bed')],
      hotspots: [
        drawings.look('boat', 'Boat', 'A sailing boat on a very blue sea, with a big 4 on its sail.'),
        drawings.look(
          'flowers_pic',
          'Flowers',
          'Flowers on long stems: red, orange, purple. I count them, because someone clearly wants me to. Three.',
        ),
        drawings.look(
          'watch',
          'Watch',
          'A wristwatch drawn with care: the little hand on the two, the big hand on the twelve. Two o’clock.',
        ),
        drawings.look(
          'ring',
          'Ring',
          'A ring with a big stone, drawn with great care. Somebody has been thinking about jewellery.',
        ),
      ],
    },
    bedroom_nightstand: {
      name: 'Nightstand',
      image: nightstand.image,
      exits: [exitOf('back', 'bedroom_bed', 'Bed')],
      hotspots: [
        nightstand.spot('fox', 'Fox', [
          when(
            ['note3_heated', '!fox_seen'],
            [
              say(
                'A little china fox stands guard beside a stack of manga, nose down as if reading. Ask the fox what he is reading, says the note. The volume under his nose has a paper tongue.',
              ),
              set('fox_seen'),
              journal(
                'The china fox on Lena’s nightstand “reads” a stack of manga. Her lemon-juice clue asked what he is reading: the answer is between the pages.',
              ),
            ],
          ),
          when(['fox_seen'], [say('The fox keeps reading. He never turns a page.')]),
          always([
            say(
              'A little orange china fox with a white tail, keeping an eye on a stack of comics like a librarian.',
            ),
          ]),
        ]),
        nightstand.spot('manga', 'Manga', [
          when(
            ['fox_seen', '!found_note4'],
            [
              say(
                'I slide the volume from under the fox’s nose. Between pages forty and forty-one: the fourth note.',
              ),
              give('note4'),
              set('found_note4'),
              journal(
                'Lena’s fourth note was in the manga under the fox’s nose. It sends me to her mother’s favourite record, track three.',
              ),
            ],
          ),
          when(['found_note4'], [say('Just a manga now. A good one, with a robot in it.')]),
          always([say('A stack of manga, well thumbed. In every volume a girl and a robot save the world.')]),
        ]),
        nightstand.spot(
          'lamp',
          'Bedside lamp',
          [
            always([
              say('A bedside lamp with an old-fashioned bulb that gets properly hot. Lena reads late.'),
            ]),
          ],
          {
            note3: [
              when(
                ['has:note3', '!note3_heated'],
                [
                  say(
                    'I hold the blank note close to the hot bulb. Brown letters rise out of the paper like a photo in a darkroom. Lemon juice: the oldest trick in the spy book, and Lena owns the book.',
                  ),
                  set('note3_heated'),
                  journal(
                    'Warmed at Lena’s bedside lamp, the blank note showed brown letters: “Ask the fox what he is reading.” Clue three was written in lemon juice.',
                  ),
                ],
              ),
              when(
                ['note3_heated'],
                [say('The writing is as dark as it will get. Any more and the note goes up in smoke.')],
              ),
            ],
          },
        ),
        nightstand.look(
          'plush',
          'Teddy bear',
          'A brown teddy bear guarding the bed. He saw nothing, he says, and he’s sticking to it.',
        ),
        nightstand.look(
          'glasses_ns',
          'Sunglasses',
          'Pink star-shaped sunglasses. No good for reading anything.',
        ),
        nightstand.look(
          'nivea',
          'Cream tin',
          'A blue tin of hand cream: the smell of every grandmother’s handbag.',
        ),
        nightstand.look(
          'clutter',
          'Odds and ends',
          'Hair clips, a rubber, a shell from the Baltic and a ring from a cracker.',
        ),
        nightstand.look('magazines', 'Magazines', 'Pony magazines from three summers ago, kept for reasons.'),
      ],
    },
  };
}
