// The screen shown when the player cannot start. No language is loaded yet, so its texts are fixed English.
import { bootErrorTexts } from '../shared/constants';
import './bootError.css';

export function showBootError(element: Element): void {
  const page = element.ownerDocument;
  const block = page.createElement('div');
  block.className = 'lumo-boot-error';
  block.setAttribute('data-boot-error', '');
  const message = page.createElement('p');
  message.textContent = bootErrorTexts.message;
  const reload = page.createElement('button');
  reload.type = 'button';
  reload.className = 'lumo-control lumo-boot-reload';
  reload.textContent = bootErrorTexts.reload;
  reload.addEventListener('click', () => page.location.reload());
  block.append(message, reload);
  element.replaceChildren(block);
}
