// The play screen's three actions, shared by the columns panel and the stack layout's top bar.
import type { Runtime } from '../../../runtime';
import type { IconName } from '../../foundation';
import { playShortcutLabels } from '../constants';

export interface PlayAction {
  action: string;
  icon: IconName;
  /** Text key. */
  label: string;
  shortcut: string;
  run(): void;
}

export function playActions(runtime: Runtime) {
  return {
    caseFile: {
      action: 'case-file',
      icon: 'casefile',
      label: 'ui.button.case_file',
      shortcut: playShortcutLabels.caseFile,
      run: () => runtime.openModal({ type: 'casefile' }),
    },
    hint: {
      action: 'hint',
      icon: 'hint',
      label: 'ui.button.hint',
      shortcut: playShortcutLabels.hint,
      run: () => runtime.showHint(),
    },
    menu: {
      action: 'menu',
      icon: 'menu',
      label: 'ui.button.menu',
      shortcut: playShortcutLabels.menu,
      run: () => runtime.openModal({ type: 'pause' }),
    },
  } satisfies Record<string, PlayAction>;
}
