// The week strip of working days and the home view's check-in panel.
import { ymd, DAYS_SHORT } from '../ui/dates.js';
import { esc } from '../ui/text.js';
import { face, faceSrc, moodOf } from './moods.js';
import { checkin } from './state.js';

const TEXT_NOT_CHECKED_IN = 'belum check-in';
const TEXT_SENT = 'Sudah terkirim';

/** Monday of the week shown: Saturday and Sunday still show the week that began on the Monday before. */
export function weekDays(now = new Date()) {
  const monday = new Date(now.getFullYear(), now.getMonth(), now.getDate() - ((now.getDay() + 6) % 7), 12);
  return [0, 1, 2, 3, 4].map((i) => new Date(monday.getFullYear(), monday.getMonth(), monday.getDate() + i, 12));
}

export function renderWeek(todayKey) {
  const box = document.getElementById('week');
  if (!box) return;
  const now = new Date();
  const today = ymd(now);
  box.innerHTML = weekDays(now)
    .map((d, i) => {
      const key = ymd(d);
      const name = DAYS_SHORT[i];
      const mood = moodOf(key === today ? todayKey || checkin.weekMoods[key] : checkin.weekMoods[key]);
      const future = key > today;
      const tip = mood ? name + ': ' + mood.label : future ? name : name + ': ' + TEXT_NOT_CHECKED_IN;
      const pic = mood ? face(mood.key, 26) : `<span class="empty${future ? ' future' : ''}"></span>`;
      const cls = 'wk' + (key === today ? ' today' : '');
      return `<div class="${cls}" title="${esc(tip)}">${pic}<span>${esc(name)}</span></div>`;
    })
    .join('');
}

/** The home panel once the day's mood is known: badge, mascot head and the statistics card. */
export function renderHomeMood() {
  const mood = moodOf(checkin.todayMood);
  if (!mood) return;
  const word = checkin.todayWord;
  const badge = document.getElementById('home-mood');
  if (badge) {
    badge.className = 'mood-now';
    badge.style.setProperty('--mc', mood.color);
    badge.innerHTML = face(mood.key, 36) + `<span>${esc(word || mood.label)}</span>`;
  }
  const head = document.getElementById('home-tovik');
  if (head instanceof HTMLImageElement) head.src = faceSrc(mood.key, 'tovik', true);
  const card = document.getElementById('home-checkin');
  if (card) card.textContent = mood.label;
  const sub = document.getElementById('home-checkin-sub');
  if (sub) sub.textContent = word ? TEXT_SENT + ' · ' + word : TEXT_SENT;
}
