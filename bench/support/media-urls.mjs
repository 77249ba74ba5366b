// Registers the media hooks: `tsx --import ./bench/support/media-urls.mjs bench/….ts`.
import { register } from 'node:module';

register('./media-hooks.mjs', import.meta.url);
