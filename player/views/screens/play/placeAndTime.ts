// The clock's hover title: the time, with the story's date when the clock rules carry one.
import { computed, type ComputedRef } from 'vue';
import type { Runtime } from '../../../runtime';
import type { Texts } from '../../../services/locale';

/** The date as weekday, day, month name and year in the locale's long forms. */
export function formatStoryDate(date: string, locale: string): string {
  const format = new Intl.DateTimeFormat(locale, {
    weekday: 'long',
    day: 'numeric',
    month: 'long',
    year: 'numeric',
    timeZone: 'UTC',
  });
  return format.format(new Date(`${date}T00:00:00Z`));
}

export function useClockTitle(runtime: Runtime, t: Texts['t']): ComputedRef<string> {
  return computed(() => {
    const time = runtime.clock.value;
    const date = runtime.game.rules.clock?.date;
    if (date === undefined) return t('ui.clock.title', { time });
    return t('ui.clock.title_date', { date: formatStoryDate(date, runtime.locale.value), time });
  });
}

/** The name of the place on show: the scene view's, or the state's before the view shows one. */
export function useLocationName(runtime: Runtime, t: Texts['t']): ComputedRef<string> {
  return computed(() => {
    const id = runtime.shownScene.value || runtime.state.value.scene;
    const scene = Object.hasOwn(runtime.game.scenes, id) ? runtime.game.scenes[id] : undefined;
    return scene ? t(scene.name) : '';
  });
}
