// The living room, where the case begins on the sofa, and the air monitor's close-up.
import { always, exitOf, give, journal, say, set, when } from 'lumo/engine';
import type { Scene } from 'lumo/engine';
import type { Art } from '../art';
import { placeOf } from './place';

/** The television's screen, seen at an angle and cut off by the photo's right edge. */
const tvScreen: Scene['overlays'] = [
  {
    type: 'surface',
    view: 'tv',
    quad: [
      [0.797, 0.33],
      [1.36, 0.216],
      [1.36, 0.546],
      [0.797, 0.524],
    ],
    glare: 0.9,
    tint: 0.92,
    if: ['tv_on'],
  },
];

export function livingRoom(art: Art): Record<string, Scene> {
  const living = placeOf(art, 'living');
  const monitor = placeOf(art, 'cu_monitor');
  return {
    living: {
      name: 'Living room',
      image: living.image,
      overlays: tvScreen,
      hotspots: [
        living.spot('cushion', 'Sofa cushion', [
          when(
            ['!blister_found'],
            [
              say(
                'Something crackles under the cushion where my head was. A blister strip of pills, two pockets pushed open.',
              ),
              give('blister'),
              set('blister_found'),
              journal(
                'Under the sofa cushion: a strip of Dormiphen sleeping tablets, two of them gone. I didn’t take them. Not on purpose, anyway.',
              ),
            ],
          ),
          always([say('Just a cushion now. It still has the shape of my face in it.')]),
        ]),
        living.spot('jeans', 'Jeans', [
          when(
            ['!jeans_searched'],
            [
              say(
                'Men’s jeans over the armrest, a size too young for their owner. In the back pocket, a betting slip folded small, the way people fold shame.',
              ),
              give('betting_slip'),
              set('jeans_searched'),
              journal(
                'Danya’s jeans held a betting slip: Saturday’s races, three horses, no luck. On the back, in his scrawl, a debt with a deadline. Tonight.',
              ),
            ],
          ),
          always([say('The jeans have nothing more to say. Jeans rarely do.')]),
        ]),
        living.look(
          'small_wendel',
          'Little Wendel',
          'A wooden llama the size of a loaf of bread, Wendel’s pocket edition. Same long neck, same smug face, fewer splinters.',
        ),
        living.spot(
          'wendel',
          'Wendel',
          [
            when(
              ['!wendel_seam_seen'],
              [
                say(
                  'Wendel: a carved wooden llama with a padded red seat on his back, the family’s favourite stool. Along the seat runs a fresh seam in plum-coloured thread, tighter than the rest.',
                ),
                set('wendel_seam_seen'),
                journal(
                  'Wendel, the family’s llama stool, has a new seam in his seat. Plum thread, small angry stitches, recent. Llamas don’t sew themselves up.',
                ),
              ],
            ),
            when(
              ['!wendel_opened'],
              [
                say(
                  'The plum seam holds. I’d need something sharp, and a good excuse for gutting the family llama.',
                ),
              ],
            ),
            always([say('Wendel sits with his saddle open, looking betrayed. I’ll make it up to him.')]),
          ],
          {
            scissors: [
              when(
                ['!wendel_opened'],
                [
                  say(
                    'Sorry, old boy. The scissors go through the plum thread like it owes them money. Under the stuffing: a freezer bag of banknotes.',
                  ),
                  set('wendel_opened', 'wendel_seam_seen'),
                  journal(
                    'Inside Wendel: 640 euros in a freezer bag, wrapped in an envelope from Leihhaus Moser. Somebody keeps his savings where no grown-up would look.',
                  ),
                ],
              ),
              always([say('Wendel is open already. Any more and he’s a rug.')]),
            ],
          },
        ),
        living.spot('tv', 'Television', [
          when(
            ['!tv_on'],
            [
              say(
                'The remote is where remotes live, under the sofa. The television wakes on its search page, profile “Danya”, with a history nobody thought to clear.',
              ),
              set('tv_on'),
              journal(
                'The television remembers Danya’s searches: pawn shops, garnet prices, sleeping tablets and coffee, what a private investigator may do. A man thinking out loud.',
              ),
            ],
          ),
          always([say('Danya’s searches glow on the screen. I read them again. They don’t improve.')]),
        ]),
        living.zoom('air', 'Air monitor', 'cu_monitor'),
        living.spot('sofa', 'Sofa', [
          when(
            ['!blister_found'],
            [
              say(
                'The sofa I woke up on. It smells of fabric softener and bad decisions. The cushion where my head lay sits crooked.',
              ),
            ],
          ),
          always([say('The sofa. I’ve slept better, but never so thoroughly.')]),
        ]),
        living.look(
          'cabinet',
          'Cabinet',
          'Board games, photo albums, a biscuit tin that rattles like buttons. The cabinet of a family that means to get organised one day.',
        ),
        living.look('switch', 'Light switch', 'I leave the light alone. My head is bright enough already.'),
        living.door('door_kitchen', 'Kitchen', 'kitchen_sink'),
        living.door('door_hall', 'Hall', 'hall_coats'),
      ],
    },
    cu_monitor: {
      name: 'Air monitor',
      image: monitor.image,
      exits: [exitOf('back', 'living', 'Living room')],
      hotspots: [
        monitor.spot('display', 'Display', [
          when(
            ['!time_known'],
            [
              say(
                'Sunday, 27 September, and the afternoon nearly gone. CO2 far too high, and a little face frowning about it. I rang the bell at two.',
              ),
              set('time_known'),
              journal(
                'The air monitor says it is late on Sunday afternoon. I arrived at two, drank one coffee and lost two and a half hours. Mira’s shift ends at seven.',
              ),
            ],
          ),
          always([say('The little face still frowns at the air. I know how it feels.')]),
        ]),
        monitor.look(
          'wendel2',
          'Sticker',
          'A sticker of Wendel on the monitor’s corner, drawn by a child with strong feelings about ears.',
        ),
      ],
    },
  };
}
