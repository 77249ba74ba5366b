// Stand-in for the player until it exists: shows which host it runs in, asks the native store once and
// carries one MP3 and one MP4 from the asset table so the host's media path can be checked.
import probeAudio from './media/probe.mp3';
import probeVideo from './media/probe.mp4';

interface NativeBridge {
  invoke(cmd: string, args?: Record<string, unknown>): Promise<unknown>;
}

declare global {
  interface Window {
    isNativeShell?: boolean;
    __LUMO_BRIDGE__?: NativeBridge;
  }
}

function probe<T extends HTMLElement>(name: string): T {
  const element = document.querySelector<T>(`[data-probe="${name}"]`);
  if (!element) throw new Error(`missing probe element ${name}`);
  return element;
}

async function showStoreAnswer(bridge: NativeBridge): Promise<void> {
  const answer = probe('answer');
  try {
    const result = await bridge.invoke('plugin:store|load', { path: 'game.json' });
    answer.textContent = JSON.stringify(result);
  } catch (error) {
    answer.textContent = `refused: ${String(error)}`;
  }
}

probe<HTMLAudioElement>('mp3').src = probeAudio;
probe<HTMLVideoElement>('mp4').src = probeVideo;

const host = probe('host');
if (window.isNativeShell === true && window.__LUMO_BRIDGE__) {
  host.textContent = 'Native shell';
  void showStoreAnswer(window.__LUMO_BRIDGE__);
} else {
  host.textContent = 'Web page';
}
