// The demo employee's check-in history: the same 120 days every time, from a fixed generator.
import { SAMPLE, addRoutes, dayFrom, demoState } from '../core.js';
import { MOODS, MOOD_WORDS } from '../../shell/moods.js';
import { parseYmd } from '../../ui/dates.js';

const WEIGHTS = [0.1, 0.18, 0.27, 0.25, 0.2];

export function moodHistory() {
  let seed = 7;
  const next = () => {
    seed = (seed * 9301 + 49297) % 233280;
    return seed / 233280;
  };
  const days = [];
  for (let n = 120; n >= 1; n--) {
    const day = dayFrom(-n);
    const wd = parseYmd(day).getDay();
    if (wd === 0 || wd === 6) continue;
    if (next() < 0.07) continue;
    const v = next();
    let acc = 0;
    let mood = MOODS[MOODS.length - 1];
    for (let i = 0; i < MOODS.length; i++) {
      acc += WEIGHTS[i];
      if (v < acc) {
        mood = MOODS[i];
        break;
      }
    }
    let word = null;
    if (next() < 0.75) word = MOOD_WORDS[mood][Math.min(2, Math.floor(next() * 3))];
    days.push({ day, mood, word });
  }
  return days;
}

SAMPLE.moods = moodHistory();

function streak(byDay, fromToday) {
  let count = 0;
  for (let n = fromToday ? 0 : 1; n <= 400; n++) {
    const day = dayFrom(-n);
    if (byDay.has(day)) {
      count++;
      continue;
    }
    const wd = parseYmd(day).getDay();
    if (wd === 0 || wd === 6) continue;
    break;
  }
  return count;
}

addRoutes(30, [
  [
    'GET',
    '/me/moods',
    ({ query }) => {
      const asked = parseInt(query.days, 10);
      const days = Math.min(366, isNaN(asked) ? 30 : asked);
      const from = dayFrom(-days + 1);
      const list = SAMPLE.moods.filter((d) => d.day >= from);
      const today = demoState.checkin;
      if (today && today.mood) list.push({ day: dayFrom(0), mood: today.mood, word: today.word || null });
      const counts = Object.fromEntries(MOODS.map((m) => [m, 0]));
      for (const d of list) counts[d.mood] = (counts[d.mood] || 0) + 1;
      const byDay = new Set(SAMPLE.moods.map((d) => d.day));
      if (today && today.mood) byDay.add(dayFrom(0));
      return { days: list, counts, streak: streak(byDay, !!(today && today.mood)) };
    },
  ],
]);
