// The player page's entry: boots the game module into the page's mount element. The page ships
// Wendelmoor; a test build (VITE_WENDELMOOR_GAME=fixture) boots the small fixture game instead,
// and the other game is left out of the bundle.
import './views/foundation/foundation.css';
import { boot } from './runtime';
import PlayerRoot from './views/PlayerRoot.vue';

const loadGame =
  import.meta.env.VITE_WENDELMOOR_GAME === 'fixture'
    ? async () => (await import('../tests/fixtures/module')).loadFixtureGame()
    : async () => (await import('../games/wendel/src/module')).loadWendelmoor();

void boot('#app', loadGame, PlayerRoot);
