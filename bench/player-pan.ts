// Frame timing while the mouse pans a photo zoomed to 4× with a clip playing over it, in the shipped
// game, in Chromium and in the desktop window. The shipped game has no loop clip of its own, so one of
// its films plays in a loop over the photo, as a clip overlay would. Every animation frame is stamped in
// the page; the figures are the frames per second and the frames over 25 ms while the photo moves.
// Run with `npm run bench:pan` after scripts/build-release.
import type { CDPSession } from 'playwright-core';
import type { GameDefinition } from 'lumo/engine';
import {
  hostsWanted,
  inChromium,
  inDesktopWindow,
  keepShot,
  pause,
  playAt,
  stagePoint,
  until,
  type Host,
  type PixelPoint,
} from './support/gameHosts';
import { panFrameRecorder } from './support/panFrames';
import { report } from './support/report';

const panMs = 4000;
const moveEveryMs = 16;
/** The zoom asked for; where a host cannot reach it, the figure names the zoom reached. */
const zoomedTo = 4;
const oneFingerZoom = 2;
const slowFrameMs = 25;
const goalFps = 60;

// Sent as source text: tsx would name the inner functions with a helper the page lacks. The film is
// played from a blob, as the player plays films: the desktop window's media pipeline cannot read its
// own scheme.
const clip = (
  film: string,
) => `fetch(${JSON.stringify(film)}).then((response) => response.blob()).then((blob) => {
  const layer = document.querySelector('.stage [data-layer]');
  const video = document.createElement('video');
  Object.assign(video, { src: URL.createObjectURL(blob), muted: true, loop: true, playsInline: true });
  video.style.cssText = 'position:absolute;left:20%;top:25%;width:40%;height:40%;object-fit:cover';
  layer.append(video);
  return video.play();
}).then(() => true, (error) => String(error))`;

const scaleShown = `(() => {
  const found = /scale\\(([\\d.]+)\\)/.exec(document.querySelector('.stage').style.transform);
  return found ? Number(found[1]) : 1;
})()`;

/** Two fingers: a double tap on the empty top of the photo (2×), then a pinch spreading them twice apart. */
async function touchZoom(
  touch: (type: 'touchStart' | 'touchMove' | 'touchEnd', points: { x: number; y: number }[]) => Promise<void>,
  [x, y]: PixelPoint,
  empty: PixelPoint,
): Promise<void> {
  for (let i = 0; i < 2; i++) {
    await touch('touchStart', [{ x: empty[0], y: empty[1] }]);
    await touch('touchEnd', []);
  }
  await pause(400);
  const fingers = (apart: number) => [
    { x: x - apart / 2, y },
    { x: x + apart / 2, y },
  ];
  await touch('touchStart', fingers(100));
  for (let apart = 100; apart <= 220; apart += 20) await touch('touchMove', fingers(apart));
  await touch('touchEnd', []);
}

function chromiumZoom(devtools: CDPSession) {
  return (centre: PixelPoint, empty: PixelPoint) =>
    touchZoom(
      async (type, touchPoints) =>
        void (await devtools.send('Input.dispatchTouchEvent', { type, touchPoints })),
      centre,
      empty,
    );
}

/**
 * WebKitGTK's driver turns touch input into the mouse, so the desktop window gets a double tap of
 * touch events made in the page (the mouse's pointer id, which the stage may capture): 2×, as far as
 * one finger zooms.
 */
const desktopZoom =
  (host: Host) =>
  async (_centre: PixelPoint, [x, y]: PixelPoint) =>
    void (await host.run(`(() => {
    const target = document.elementFromPoint(${x}, ${y});
    const init = { bubbles: true, cancelable: true, pointerId: 1, isPrimary: true, pointerType: 'touch',
      clientX: ${x}, clientY: ${y}, button: 0 };
    for (let i = 0; i < 2; i++) {
      target.dispatchEvent(new PointerEvent('pointerdown', { ...init, buttons: 1 }));
      target.dispatchEvent(new PointerEvent('pointerup', init));
    }
    return true;
  })()`));

function* panPath([x, y]: PixelPoint): Generator<PixelPoint> {
  for (let elapsed = 0; elapsed <= panMs; elapsed += moveEveryMs) {
    const phase = (elapsed / 1000) * Math.PI;
    yield [x + 160 * Math.sin(phase), y + 100 * Math.sin(phase * 0.7)];
  }
}

async function measure(
  host: Host,
  zoom: (centre: PixelPoint, empty: PixelPoint) => Promise<void>,
  wanted: number,
) {
  const game = await host.run<GameDefinition>('lumo.game()');
  const scene = game.start.scene;
  const film = game.transitions?.[0]?.video;
  if (film === undefined) throw new Error('the game has no film to play as a clip');
  await playAt(host, scene);
  const playing = await host.run<true | string>(clip(film));
  if (playing !== true) throw new Error(`${host.name}: the clip does not play: ${playing}`);

  const centre = await stagePoint(host, [0.5, 0.55]);
  await zoom(centre, await stagePoint(host, [0.5, 0.04]));
  const scale = await until<number>(host, `${scaleShown} >= ${wanted} && ${scaleShown}`, `${wanted}× zoom`);

  await keepShot(host, 'pan');
  await host.run(panFrameRecorder);
  await host.drag([...panPath(centre)], moveEveryMs);
  const { frames, transforms } = await host.run<{ frames: number[]; transforms: number }>(`(() => {
    window.panRecord.running = false;
    return { frames: window.panRecord.frames, transforms: window.panRecord.transforms.size };
  })()`);
  const intervals = frames.slice(1).map((time, i) => time - frames[i]!);
  const seconds = (frames.at(-1)! - frames[0]!) / 1000;
  const fps = intervals.length / seconds;
  const slow = intervals.filter((ms) => ms > slowFrameMs).length;
  console.log(
    `${host.name}: panning a photo zoomed ${scale}× with a clip playing for ${seconds.toFixed(1)} s ` +
      `(${transforms} distinct stage transforms): ${fps.toFixed(1)} frames per second, ` +
      `longest ${Math.max(...intervals).toFixed(1)} ms, ${slow} of ${intervals.length} frames over ${slowFrameMs} ms`,
  );
  if (transforms < 10) throw new Error(`${host.name}: the photo hardly moved (${transforms} transforms)`);
  report(
    {
      figure: `${host.name}: pan at ${scale}× with a clip, frames per second`,
      unit: 'fps',
      value: fps,
      anchor: 'goal',
      anchorValue: goalFps,
    },
    // Counted against one frame, so that the ratio is the count itself.
    {
      figure: `${host.name}: pan at ${scale}× with a clip, frames over ${slowFrameMs} ms`,
      unit: 'frames',
      value: slow,
      anchor: 'goal: none (one frame shown)',
      anchorValue: 1,
    },
  );
}

if (hostsWanted.includes('chromium')) {
  await inChromium(async (host, page) => {
    const devtools = await page.context().newCDPSession(page);
    await devtools.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
    await measure(host, chromiumZoom(devtools), zoomedTo);
  });
}
if (hostsWanted.includes('desktop')) {
  await inDesktopWindow((host) => measure(host, desktopZoom(host), oneFingerZoom));
}
