// The engine's English interface texts. A game's `ui` block may replace any of them.

const helpPointer =
  'Click things to look at them. Click an item in the inventory to pick it up, then click something in the ' +
  'room to use it. To combine two items, pick one up, press Combine and click the other. Right-click puts it back.' +
  '\n\n{fullscreen} toggles full screen.';

const helpTouch =
  'Tap things to look at them. Tap an item to pick it up, then tap something in the room to use it. ' +
  'To combine two items, pick one up, tap Combine and then the other. Tap it again to put it back.' +
  '\n\nPinch to zoom into the photo.';

const endingSummary = [
  'THE END',
  '',
  '{rank}',
  '',
  '{rank_text}',
  '',
  'Score: {score} / 100',
  'Evidence found: {found} of {total}',
  'Mistakes: {mistakes}',
  'Time on the clock: {clock}',
].join('\n');

export const interfaceTexts: Readonly<Record<string, string>> = {
  'language.name': 'English',

  'ui.menu.continue': 'Continue',
  'ui.menu.new_game': 'New game',
  'ui.menu.fullscreen': 'Toggle full screen',
  'ui.menu.quit': 'Quit',
  'ui.menu.language': 'Language',
  'ui.menu.settings': 'Settings',

  'ui.settings.title': 'Settings',
  'ui.settings.voice': 'Voice',
  'ui.settings.effects': 'Sound effects',
  'ui.settings.save': 'Save',
  'ui.settings.back': 'Back',
  'ui.settings.theme': 'Theme',
  'ui.settings.theme_light': 'Light',
  'ui.settings.theme_dark': 'Dark',
  'ui.settings.rate': 'Rate the game',
  'ui.settings.privacy': 'Privacy policy',
  'ui.settings.terms': 'Terms',

  'ui.story.continue': 'Continue',
  'ui.objective.done': 'done',
  'ui.panel.objectives': 'Objectives',
  'ui.panel.log': 'What you see',
  'ui.panel.inventory': 'Inventory',
  'ui.narration.expand': 'Read the whole text',
  'ui.narration.collapse': 'Show less',

  'ui.clock.title': 'Current time: {time}',
  'ui.clock.title_date': 'Current time: {date}, {time}',
  'ui.button.case_file': 'Case file',
  'ui.button.hint': 'Hint',
  'ui.button.menu': 'Menu',

  'ui.detail.examine': 'Examine closely',
  'ui.detail.drop': 'Put away',
  'ui.detail.combine': 'Combine',
  'ui.detail.combine_cancel': 'Cancel',
  'ui.detail.combine_with': 'Pick the item to combine with {item}.',
  'ui.detail.empty.pointer': 'Hover over an item to see it here.',
  'ui.detail.empty.touch': 'Tap an item to pick it up and see it here.',
  'ui.detail.in_hand.pointer':
    'In hand: click something in the room to use it, or press Combine to use it with another item. ' +
    'Right-click to put it away.',
  'ui.detail.in_hand.touch':
    'In hand: tap something in the room to use it, or tap Combine to use it with another item. ' +
    'Tap it again to put it away.',

  'ui.help.pointer': helpPointer,
  'ui.help.touch': helpTouch,
  'ui.help.title': 'How to play',
  'ui.help.close': 'Close',

  'ui.toast.journal': 'Journal updated',
  'ui.toast.added': 'Added to inventory: {item}',
  'ui.toast.save_failed': 'Your progress cannot be saved on this device right now.',
  'ui.update.ready': 'A new version is ready',
  'ui.update.reload': 'Reload',
  'ui.voice.stop': 'Stop voice',
  'ui.outro.thanks': 'Thank you for playing',
  'ui.outro.menu': 'Back to main menu',
  'ui.hint.label': 'Hint',

  'ui.pause.title': 'Paused',
  'ui.pause.resume': 'Resume',
  'ui.pause.case_file': 'Case file',
  'ui.pause.fullscreen': 'Toggle full screen',
  'ui.pause.to_title': 'Save and return to title',
  'ui.pause.restart': 'Start over',
  'ui.pause.quit': 'Quit game',
  'ui.pause.autosave': 'Progress is saved automatically.',
  'ui.pause.help': 'How to play',

  'ui.restart.title': 'Start over?',
  'ui.restart.text': 'Your current progress will be lost.',
  'ui.restart.cancel': 'Cancel',
  'ui.restart.confirm': 'Start over',

  'ui.case_file.close': 'Close',
  'ui.case_file.tab_journal': 'Journal',
  'ui.case_file.tab_evidence': 'Evidence',
  'ui.case_file.tab_people': 'People',
  'ui.case_file.tab_notebook': 'Your notebook',
  'ui.case_file.evidence_count': '{found} of {total} pieces of evidence found.',
  'ui.case_file.unknown': '? ? ?',

  'ui.doc.close': 'Close',
  'ui.doc.previous': 'Previous page',
  'ui.doc.next': 'Next page',
  'ui.lock.step_back': 'Step back',
  'ui.lock.try': 'Try it',
  'ui.lock.tip': 'Tip: you can also type the digits on the keyboard.',
  'ui.lock.wheel': 'Wheel {number}',
  'ui.lock.entered': '{count} of {total} digits entered',
  'ui.dialogue.you': 'You: “{text}”',
  'ui.dialogue.option': '“{text}”',
  'ui.dialogue.continue': 'Continue',

  'ui.quit.title': 'Quit the game?',
  'ui.quit.text': 'Your progress is saved.',
  'ui.quit.confirm': 'Quit',
  'ui.quit.cancel': 'Cancel',

  'ui.tip.look.pointer':
    'Click anything in the photo to look at it. Arrows at the edges take you to other places.',
  'ui.tip.look.touch':
    'Tap anything in the photo to look at it. Arrows at the edges take you to other places.',
  'ui.tip.inventory':
    'What you take goes into your inventory. Pick an item up, then use it on something in the photo.',
  'ui.tip.hint': 'Stuck? Hint shows where to look next. Everything you learn is kept in the case file.',
  'ui.tip.ok': 'Got it',

  'ui.scene.photo_failed': 'This photo did not load.',
  'ui.scene.retry': 'Try again',
  'ui.crash.title': 'Something went wrong',
  'ui.crash.text': 'The game hit an error. Your last saved progress is safe.',
  'ui.crash.continue': 'Continue from last save',
  'ui.crash.to_title': 'Back to title',
  'ui.ending.summary': endingSummary,
};
