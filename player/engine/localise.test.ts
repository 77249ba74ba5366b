import { describe, expect, it } from 'vitest';
import { always, doc, exitOf, hotspotOf, journal, rectPct, say, set, when } from './build';
import { localiseDefinition, rankSlug } from './localise';
import type { GameDefinition, PuzzleKind, PuzzleKinds } from './types';
import { deepFreeze, fixtureGame, fixtureKinds, makeGame, makeScene } from '../../tests/fixtures';

const shape = rectPct(0, 0, 10, 10);

/** A kind that only declares text fields. */
function textKind(textFields: string[]): PuzzleKind {
  return {
    textFields,
    init: () => ({}),
    validate: () => true,
    input: (_params, state) => ({ state }),
    solution: () => [],
    wrong: () => [],
  };
}

function localise(
  definition: GameDefinition,
  kinds: PuzzleKinds = {},
  defaults: Record<string, string> = {},
) {
  return localiseDefinition(definition, kinds, defaults);
}

describe('localiseDefinition', () => {
  it('never changes the definition passed in', () => {
    const definition = deepFreeze(structuredClone(fixtureGame));
    expect(() => localise(definition, fixtureKinds)).not.toThrow();
    expect(definition).toEqual(fixtureGame);
  });

  it('keys the top-level, story, start and notes texts', () => {
    const { game, strings } = localise(
      makeGame({
        start: { scene: 'a', opening: 'Quiet.', journal: 'Day one.' },
        intro: { heading: 'Intro', background: '/i.webp', pages: ['One.', 'Two.'], finish: 'Go' },
        epilogue: {
          heading: 'Outro',
          background: '/o.webp',
          pages: ['End.'],
          finish: 'Done',
          video: '/o.mp4',
        },
        notes: {
          title: 'Case',
          notebook: 'Notes.',
          evidence: [{ flag: 'found_key', name: 'Key', text: 'A key.' }],
          people: [
            { id: 'ann', name: 'Ann', role: 'Maid', text: 'Quiet.', extra: { if: ['x'], text: 'More.' } },
          ],
        },
      }),
    );
    expect(game.title).toBe('game.title');
    expect(game.intro?.pages).toEqual(['story.intro.1', 'story.intro.2']);
    expect(game.epilogue).toMatchObject({
      heading: 'story.epilogue.heading',
      finish: 'story.epilogue.finish',
    });
    expect(game.epilogue?.video).toBe('/o.mp4');
    expect(game.start).toEqual({ scene: 'a', opening: 'story.opening', journal: 'story.first_journal' });
    expect(game.notes.people?.[0]?.extra).toEqual({ if: ['x'], text: 'people.ann.extra' });
    expect(strings).toEqual({
      'game.title': 'Test',
      'game.subtitle': 'A test game',
      'story.intro.heading': 'Intro',
      'story.intro.1': 'One.',
      'story.intro.2': 'Two.',
      'story.intro.finish': 'Go',
      'story.opening': 'Quiet.',
      'story.first_journal': 'Day one.',
      'case.title': 'Case',
      'case.notebook': 'Notes.',
      'people.ann.name': 'Ann',
      'people.ann.role': 'Maid',
      'people.ann.text': 'Quiet.',
      'people.ann.extra': 'More.',
      'evidence.found_key.name': 'Key',
      'evidence.found_key.text': 'A key.',
      'scene.a.name': 'Scene',
      'story.epilogue.heading': 'Outro',
      'story.epilogue.1': 'End.',
      'story.epilogue.finish': 'Done',
    });
  });

  it('registers texts in the documented order', () => {
    const { strings } = localise(fixtureGame, fixtureKinds, { 'ui.menu.continue': 'Continue' });
    const order = Object.keys(strings);
    const position = (key: string) => order.indexOf(key);
    const expected = [
      'ui.menu.continue',
      'game.title',
      'story.intro.heading',
      'story.opening',
      'story.first_journal',
      'case.title',
      'people.pratt.name',
      'evidence.key_clean.name',
      'item.towel.name',
      'scene.hall.name',
      'scene.hall.on_first_enter.say',
      'scene.hall.exit.left',
      'scene.hall.coat.name',
      'scene.kitchen.on_leave.say',
      'scene.study.decal.scrawl',
      'combo.towel.key.say',
      'generic.use.1',
      'generic.combine.1',
      'puzzle.safe.title',
      'story.epilogue.heading',
      'rank.master_investigator.title',
      'objective.1',
      'hint.1',
      'doc.letter.body',
    ];
    expect(expected.map(position)).toEqual(expected.map(position).toSorted((a, b) => a - b));
    expect(expected.every((key) => position(key) >= 0)).toBe(true);
  });

  it('gives the same sentence in two places two keys', () => {
    const { strings } = localise(
      makeGame({ objectives: [{ text: 'Look around.' }], hints: [{ text: 'Look around.' }] }),
    );
    expect(strings['objective.1']).toBe('Look around.');
    expect(strings['hint.1']).toBe('Look around.');
  });

  describe('scenes', () => {
    const scene = makeScene({
      name: 'Living room',
      onFirstEnter: [say('Dusty.'), journal('Arrived.')],
      onLeave: [set('left')],
      exits: [exitOf('back', 'hall', 'Hall'), { dir: 'left', label: 'Window', do: [say('Locked.')] }],
      hotspots: [
        hotspotOf('sofa', 'Sofa', shape, [always([say('Soft.')])]),
        hotspotOf('lamp', 'Lamp', shape, [when(['lit'], [say('Bright.')]), always([say('Dark.')])], {
          match: [always([say('It lights.')])],
          bulb: [when(['a'], [say('In.')]), always([say('Out.')])],
        }),
      ],
    });
    const { game, strings } = localise(makeGame({ scenes: { living: scene } }));
    const living = game.scenes.living;

    it.each([
      ['scene.living.name', 'Living room'],
      ['scene.living.on_first_enter.say', 'Dusty.'],
      ['scene.living.on_first_enter.journal', 'Arrived.'],
      ['scene.living.exit.back', 'Hall'],
      ['scene.living.exit.left', 'Window'],
      ['scene.living.exit.left.say', 'Locked.'],
      ['scene.living.sofa.name', 'Sofa'],
      ['scene.living.sofa.click.say', 'Soft.'],
      ['scene.living.lamp.click.b0.say', 'Bright.'],
      ['scene.living.lamp.click.b1.say', 'Dark.'],
      ['scene.living.lamp.use.match.say', 'It lights.'],
      ['scene.living.lamp.use.bulb.b0.say', 'In.'],
      ['scene.living.lamp.use.bulb.b1.say', 'Out.'],
    ])('%s', (key, text) => {
      expect(strings[key]).toBe(text);
    });

    it('puts the keys into the copy', () => {
      expect(living?.exits?.[1]).toEqual({
        dir: 'left',
        label: 'scene.living.exit.left',
        do: [{ say: 'scene.living.exit.left.say' }],
      });
      expect(living?.hotspots[0]?.click).toEqual([{ if: [], do: [{ say: 'scene.living.sofa.click.say' }] }]);
      expect(living?.onLeave).toEqual([{ set: ['left'] }]);
    });
  });

  it('numbers a repeated kind from 1 and leaves single kinds unnumbered', () => {
    const { game, strings } = localise(
      makeGame({
        combos: [
          {
            a: 'x',
            b: 'y',
            do: [
              say('One.'),
              journal('J.'),
              say('Two.'),
              doc('T1', ['doc:p']),
              doc('T2', [], 'C2'),
              set('f'),
            ],
          },
        ],
      }),
    );
    expect(game.combos[0]?.do).toEqual([
      { say: 'combo.x.y.say1' },
      { journal: 'combo.x.y.journal' },
      { say: 'combo.x.y.say2' },
      { doc: { title: 'combo.x.y.doc1.title', pages: ['doc:p'] } },
      { doc: { title: 'combo.x.y.doc2.title', pages: [], caption: 'combo.x.y.doc2.caption' } },
      { set: ['f'] },
    ]);
    expect(strings['combo.x.y.doc2.caption']).toBe('C2');
    expect(Object.keys(strings).some((key) => key.includes('doc1.caption'))).toBe(false);
  });

  it('counts a record with several keys as its first kind', () => {
    const { game } = localise(
      makeGame({ combos: [{ a: 'x', b: 'y', do: [{ say: 'A.', journal: 'B.' } as never, say('C.')] }] }),
    );
    expect(game.combos[0]?.do).toEqual([{ say: 'combo.x.y.say1', journal: 'B.' }, { say: 'combo.x.y.say2' }]);
  });

  it.each([
    [
      [
        { if: ['a'], desc: 'Alt.' },
        { if: ['b'], icon: '/b.webp' },
      ],
      { 'item.k.desc_alt': 'Alt.' },
    ],
    [
      [{ if: ['a'], desc: 'One.' }, { if: ['b'] }, { if: ['c'], desc: 'Two.' }],
      { 'item.k.desc_alt1': 'One.', 'item.k.desc_alt2': 'Two.' },
    ],
  ])('item variant descriptions %#', (variants, expected) => {
    const { strings } = localise(
      makeGame({ items: { k: { name: 'Key', desc: 'A key.', icon: '/k.webp', variants } } }),
    );
    const altKeys = Object.fromEntries(Object.entries(strings).filter(([key]) => key.includes('desc_alt')));
    expect(altKeys).toEqual(expected);
  });

  it.each([
    ['Master Investigator', 'master_investigator'],
    ['Keen  Eye', 'keen__eye'],
    ['Sherlock, Jr.', 'sherlock,_jr.'],
  ])('rank title %j has slug %j', (title, slug) => {
    expect(rankSlug(title)).toBe(slug);
    const { strings } = localise(makeGame({ ranks: [{ min: 0, title, text: 'Well done.' }] }));
    expect(strings[`rank.${slug}.title`]).toBe(title);
    expect(strings[`rank.${slug}.text`]).toBe('Well done.');
  });

  it('keys generic lines, objectives and hints from 1', () => {
    const { game } = localise(
      makeGame({
        generic: { use: ['a', 'b'], combine: ['c'] },
        objectives: [{ text: 'o1' }, { text: 'o2' }],
        hints: [{ text: 'h1', at: [{ scene: 'a', hotspot: 'x' }] }],
      }),
    );
    expect(game.generic).toEqual({ use: ['generic.use.1', 'generic.use.2'], combine: ['generic.combine.1'] });
    expect(game.objectives.map((objective) => objective.text)).toEqual(['objective.1', 'objective.2']);
    expect(game.hints).toEqual([{ text: 'hint.1', at: [{ scene: 'a', hotspot: 'x' }] }]);
  });

  describe('ui texts', () => {
    it('registers the defaults merged with the definition, which wins, and empties ui', () => {
      const { game, strings } = localise(
        makeGame({ ui: { 'ui.menu.continue': 'Carry on', 'ui.extra': 'Extra' } }),
        {},
        { 'ui.menu.continue': 'Continue', 'ui.menu.quit': 'Quit' },
      );
      expect(strings).toMatchObject({
        'ui.menu.continue': 'Carry on',
        'ui.menu.quit': 'Quit',
        'ui.extra': 'Extra',
      });
      expect(game.ui).toEqual({});
    });

    it('refuses a generated key that a ui text already holds with other text', () => {
      expect(() => localise(makeGame({ ui: { 'game.title': 'Other' } }))).toThrow(
        'text key game.title is produced twice with different text',
      );
    });
  });

  describe('puzzles', () => {
    const params = {
      title: 'Call',
      count: 3,
      questions: [
        { question: 'Who?', options: ['Ann', 'Bob'], note: 7 },
        { question: 'Where?', options: ['Here'] },
      ],
      missing: 'not a text field',
      flat: 'not an array',
    };
    const kinds = {
      quiz: textKind([
        'title',
        'count',
        'questions.*.question',
        'questions.*.options.*',
        'questions.*.note',
        'absent.x',
        'flat.*',
      ]),
    };
    const { game, strings } = localise(
      makeGame({
        puzzles: {
          final_call: {
            type: 'quiz',
            params,
            on: {
              done: [always([say('Bye.')])],
              wrong: [when(['a'], [say('No.')]), always([say('Never.')])],
            },
          },
        },
      }),
      kinds,
    );

    it('registers the texts along every path, numbering array elements from 1', () => {
      expect(strings).toMatchObject({
        'puzzle.final_call.title': 'Call',
        'puzzle.final_call.questions.1.question': 'Who?',
        'puzzle.final_call.questions.1.options.1': 'Ann',
        'puzzle.final_call.questions.1.options.2': 'Bob',
        'puzzle.final_call.questions.2.options.1': 'Here',
      });
      expect(game.puzzles.final_call?.params).toEqual({
        title: 'puzzle.final_call.title',
        count: 3,
        questions: [
          {
            question: 'puzzle.final_call.questions.1.question',
            options: ['puzzle.final_call.questions.1.options.1', 'puzzle.final_call.questions.1.options.2'],
            note: 7,
          },
          {
            question: 'puzzle.final_call.questions.2.question',
            options: ['puzzle.final_call.questions.2.options.1'],
          },
        ],
        missing: 'not a text field',
        flat: 'not an array',
      });
    });

    it('keys the outcome branches', () => {
      expect(strings).toMatchObject({
        'puzzle.final_call.on.done.say': 'Bye.',
        'puzzle.final_call.on.wrong.b0.say': 'No.',
        'puzzle.final_call.on.wrong.b1.say': 'Never.',
      });
    });

    it('refuses a puzzle of an unregistered kind, built-in names included', () => {
      const definition = makeGame({ puzzles: { diary: { type: 'combination', params: {} } } });
      expect(() => localise(definition, { keypad: textKind([]) })).toThrow(
        'puzzle diary has unknown type combination',
      );
    });

    it('does not take inherited names for kinds', () => {
      const definition = makeGame({ puzzles: { diary: { type: 'toString', params: {} } } });
      expect(() => localise(definition)).toThrow('puzzle diary has unknown type toString');
    });
  });

  describe('documents', () => {
    const { game, strings } = localise(
      makeGame({
        documents: {
          note3: {
            blocks: [
              { name: 'pencil', text: 'Back soon.' },
              { name: 'code', literal: '4711' },
            ],
          },
          receipt_a: { ns: 'receipt', blocks: [{ name: 'total', text: '12.50' }] },
          receipt_b: {
            ns: 'receipt',
            blocks: [
              { name: 'total', text: '12.50' },
              { name: 'own', key: 'doc.shared.own', text: 'Own.' },
            ],
          },
          plain: { blocks: [{ name: 'named', key: 'doc.named' }] },
        },
      }),
    );

    it('keys block texts by namespace or document id, or the explicit key', () => {
      expect(strings).toMatchObject({
        'doc.note3.pencil': 'Back soon.',
        'doc.receipt.total': '12.50',
        'doc.shared.own': 'Own.',
      });
      expect(game.documents.note3?.blocks).toEqual([
        { name: 'pencil', key: 'doc.note3.pencil' },
        { name: 'code', literal: '4711' },
      ]);
      expect(game.documents.receipt_b?.blocks[1]).toEqual({ name: 'own', key: 'doc.shared.own' });
    });

    it('leaves blocks without text alone', () => {
      expect(game.documents.plain?.blocks).toEqual([{ name: 'named', key: 'doc.named' }]);
      expect(strings).not.toHaveProperty('doc.named');
    });

    it('refuses versions of one sheet that disagree', () => {
      const definition = makeGame({
        documents: {
          a: { ns: 'r', blocks: [{ name: 't', text: 'One.' }] },
          b: { ns: 'r', blocks: [{ name: 't', text: 'Two.' }] },
        },
      });
      expect(() => localise(definition)).toThrow('text key doc.r.t is produced twice with different text');
    });
  });

  it('stops on a decal text whose explicit key collides with a generated key and differs', () => {
    const scene = makeScene({
      name: 'Hall',
      overlays: [
        {
          type: 'decal',
          x: 0,
          y: 0,
          scale: 1,
          rot: 0,
          marks: [],
          text: { key: 'scene.a.name', text: 'Scrawl', x: 0, y: 0, size: 1 },
        },
      ],
    });
    expect(() => localise(makeGame({ scenes: { a: scene } }))).toThrow(
      'text key scene.a.name is produced twice with different text',
    );
  });

  it('allows the same key again with the same text', () => {
    const scene = makeScene({
      overlays: [
        {
          type: 'decal',
          x: 0,
          y: 0,
          scale: 1,
          rot: 0,
          marks: [],
          text: { key: 'scene.a.name', text: 'Scene', x: 0, y: 0, size: 1 },
        },
      ],
    });
    const { game } = localise(makeGame({ scenes: { a: scene } }));
    const overlay = game.scenes.a?.overlays?.[0];
    expect(overlay?.type === 'decal' && overlay.text?.text).toBe('scene.a.name');
  });

  it('gives an absent text its key without a text', () => {
    const { game, strings } = localise(makeGame({ items: { k: { name: 'Key', icon: '/k.webp' } as never } }));
    expect(game.items.k?.desc).toBe('item.k.desc');
    expect(strings).not.toHaveProperty('item.k.desc');
  });

  it('fails on a scene without hotspots', () => {
    const definition = makeGame({ scenes: { a: { name: 'A', image: '/a.webp' } as never } });
    expect(() => localise(definition)).toThrow();
  });
});
