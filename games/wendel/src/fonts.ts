// The faces the documents and the calendar decal name. Where the first family has no Cyrillic
// letters, the next one in the stack supplies them for the Russian texts.
// The faces are served with the player, each split by script so a page loads only what it shows.
import '@fontsource/bad-script/400.css';
import '@fontsource/caveat/500.css';
import '@fontsource/caveat/700.css';
import '@fontsource/courier-prime/400.css';
import '@fontsource/courier-prime/700.css';
import '@fontsource/inter/400.css';
import '@fontsource/inter/600.css';
import '@fontsource/inter/700.css';
import '@fontsource/inter/800.css';
import '@fontsource/lora/400.css';
import '@fontsource/lora/700.css';
import '@fontsource/neucha/400.css';
import '@fontsource/pt-mono/400.css';
import '@fontsource/reenie-beanie/400.css';
import '@fontsource/shadows-into-light/400.css';
import '@fontsource/special-elite/400.css';
import type { FontFaceRef } from 'lumo/runtime';

export const fonts: Record<string, FontFaceRef> = {
  hand: { family: "'Caveat', cursive", weight: 500 },
  hand_bold: { family: "'Caveat', cursive", weight: 700 },
  hand_brother: { family: "'Reenie Beanie', 'Neucha', 'Caveat', cursive", weight: 400 },
  hand_client: { family: "'Shadows Into Light', 'Bad Script', 'Caveat', cursive", weight: 400 },
  mono: { family: "'Courier Prime', 'PT Mono', monospace", weight: 400 },
  mono_bold: { family: "'Courier Prime', 'PT Mono', monospace", weight: 700 },
  sans: { family: "'Inter', sans-serif", weight: 400 },
  sans_bold: { family: "'Inter', sans-serif", weight: 700 },
  sans_black: { family: "'Inter', sans-serif", weight: 800 },
  type: { family: "'Special Elite', 'PT Mono', monospace", weight: 400 },
  serif: { family: "'Lora', serif", weight: 400 },
};
