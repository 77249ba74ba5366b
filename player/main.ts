// The player page's entry: boots the game module into the page's mount element.
import './views/foundation/foundation.css';
import { loadFixtureGame as loadGame } from '../tests/fixtures/module';
import { boot } from './runtime';
import PlayerRoot from './views/PlayerRoot.vue';

void boot('#app', loadGame, PlayerRoot);
