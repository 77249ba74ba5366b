// Keeps the page's root class and the host's window in step with the theme.
import { watch, type WatchHandle, type WatchSource } from 'vue';
import { lightThemeClass, type Theme } from '../../shared/constants';
import type { Platform } from './types';

/** The root class first, so the platform reads the new theme's background. */
export function applyAppearance(platform: Platform, theme: Theme, root: Element): Promise<void> {
  root.classList.toggle(lightThemeClass, theme === 'light');
  return platform.appearance(theme);
}

/** Applies the appearance now and on every change. */
export function watchAppearance(
  appearance: WatchSource<Theme>,
  platform: Platform,
  root: Element = document.documentElement,
): WatchHandle {
  return watch(appearance, (theme) => void applyAppearance(platform, theme, root), { immediate: true });
}
