import { describe, expect, it } from 'vitest';
import {
  always,
  count,
  doc,
  docRef,
  end,
  exitHotspotOf,
  exitOf,
  give,
  goto,
  hint,
  hotspotOf,
  journal,
  polyPct,
  puzzle,
  rectPct,
  remove,
  say,
  set,
  unset,
  when,
  zoomHotspotOf,
} from './build';

describe('shapes', () => {
  it('rectPct lists the corners clockwise from the top left, in fractions', () => {
    expect(rectPct(10, 20, 30, 40)).toEqual([
      [0.1, 0.2],
      [0.3, 0.2],
      [0.3, 0.4],
      [0.1, 0.4],
    ]);
  });

  it('polyPct divides every number by 100', () => {
    expect(
      polyPct([
        [50, 0],
        [100, 25],
      ]),
    ).toEqual([
      [0.5, 0],
      [1, 0.25],
    ]);
  });

  it('docRef prefixes the document id', () => {
    expect(docRef('note3')).toBe('doc:note3');
  });
});

describe('hotspots', () => {
  const shape = rectPct(0, 0, 10, 10);

  it('defaults to look and omits empty fields', () => {
    expect(hotspotOf('sofa', 'Sofa', shape, undefined, {}, [])).toEqual({
      id: 'sofa',
      name: 'Sofa',
      shape,
      kind: 'look',
    });
  });

  it('keeps given click branches, use entries and conditions', () => {
    const click = [always([say('Soft.')])];
    const use = { knife: [always([say('No.')])] };
    expect(hotspotOf('sofa', 'Sofa', shape, click, use, ['lit'], 'zoom')).toEqual({
      id: 'sofa',
      name: 'Sofa',
      shape,
      kind: 'zoom',
      if: ['lit'],
      click,
      use,
    });
  });

  it('keeps an empty click list that was given', () => {
    expect(hotspotOf('a', 'A', shape, [])).toHaveProperty('click', []);
  });

  it.each([
    ['exit', exitHotspotOf('door', 'Door', shape, 'hall', ['open'])],
    ['zoom', zoomHotspotOf('desk', 'Desk', shape, 'hall')],
  ])('a %s hotspot holds one unconditional goto', (kind, hotspot) => {
    expect(hotspot.kind).toBe(kind);
    expect(hotspot.click).toEqual([{ if: [], do: [{ goto: 'hall' }] }]);
  });

  it('an exit hotspot stores its condition only when non-empty', () => {
    expect(exitHotspotOf('door', 'Door', shape, 'hall', ['open']).if).toEqual(['open']);
    expect(exitHotspotOf('door', 'Door', shape, 'hall', [])).not.toHaveProperty('if');
  });
});

describe('records', () => {
  it('exitOf and the branch constructors', () => {
    expect(exitOf('left', 'hall', 'Hall')).toEqual({ dir: 'left', to: 'hall', label: 'Hall' });
    expect(always([hint()])).toEqual({ if: [], do: [{ hint: true }] });
    expect(when(['a', '!b'], [])).toEqual({ if: ['a', '!b'], do: [] });
  });

  it.each([
    [say('Hi.'), { say: 'Hi.' }],
    [journal('Noted.'), { journal: 'Noted.' }],
    [set('a', 'b', 'c'), { set: ['a', 'b', 'c'] }],
    [set(), { set: [] }],
    [unset('a'), { unset: ['a'] }],
    [give('key'), { give: 'key' }],
    [remove('key'), { remove: 'key' }],
    [goto('hall'), { goto: 'hall' }],
    [doc('Title', ['doc:a'], 'Caption'), { doc: { title: 'Title', pages: ['doc:a'], caption: 'Caption' } }],
    [doc('Title', ['doc:a'], ''), { doc: { title: 'Title', pages: ['doc:a'] } }],
    [doc('Title', []), { doc: { title: 'Title', pages: [] } }],
    [puzzle('safe'), { puzzle: 'safe' }],
    [hint(), { hint: true }],
    [count('mistakes'), { count: 'mistakes' }],
    [end('solved'), { end: 'solved' }],
  ])('action %j', (action, expected) => {
    expect(action).toEqual(expected);
  });
});
