// The Mood Meter: statistics, a calendar per month and the spread of the employee's check-ins.
import { getData } from '../data/api.js';
import { apiPath } from '../data/paths.js';
import { session } from '../shared/storage.js';
import { ic } from '../shell/icons.js';
import { go } from '../shell/router.js';
import { registerView } from '../shell/views.js';
import { esc } from '../ui/text.js';
import { ymd, MONTHS, MONTHS_LONG, DAYS_SHORT } from '../ui/dates.js';
import { loadingBox, errorBox, emptyBox } from '../ui/boxes.js';
import { MOODS, MOOD_ORDER, face, faceSrc, moodOf } from './moods.js';
import { checkin } from './state.js';

const TEXT_SUBTITLE = 'Riwayat suasana hatimu dari check-in harian';
const TEXT_DAYS = ' hari';
const TEXT_NONE_YET = 'Belum';
const TEXT_TODAY = 'Hari ini';
const TEXT_STREAK = 'Check-in berturut-turut';
const TEXT_TOTAL = 'Check-in dalam ';
const TEXT_MOST = 'Paling sering kamu rasakan';
const TEXT_CALENDAR = 'Kalender mood';
const TEXT_LAST_DAYS = ' hari terakhir';
const TEXT_NOT_CHECKED_IN = 'belum check-in';
const TEXT_LEGEND_NONE = 'Belum check-in';
const TEXT_SPREAD = 'Sebaran mood';
const TEXT_EMPTY = 'Belum ada check-in';
const TEXT_EMPTY_SUB = 'Riwayat mood muncul setelah kamu check-in.';
const TEXT_HEAVY = 'Beberapa hari ini terasa berat, ya.';
const TEXT_HEAVY_OF = ' dari ';
const TEXT_HEAVY_REST = ' check-in-mu tegang atau lelah. Cerita ke Tovik bisa membantu meringankan, dan isinya tidak disimpan.';
const TEXT_THANKS = 'Terima kasih sudah rutin check-in.';
const TEXT_THANKS_SUB = 'Tovik siap mendengarkan kapan pun kamu butuh teman cerita. Isinya tidak disimpan.';
const TEXT_TALK = 'Cerita ke Tovik';
const TEXT_SOURCE = 'Riwayat ini berasal dari check-in harianmu, sama dengan yang tercatat di server kantor.';
const NO_MOOD_COLOR = '#C3CDC5';
const RANGE_KEY = 'portal-mood-days';
const MAX_AGE = 30000;

export function moodDays() {
  return session.get(RANGE_KEY) === '90' ? 90 : 30;
}

const atNoon = (y, m, d) => new Date(y, m, d, 12);

/** The most frequent mood: a stable sort by count, so equal counts keep the less comfortable mood first. */
export function mostFrequent(counts) {
  return [...MOOD_ORDER].sort((a, b) => (Number(counts[b]) || 0) - (Number(counts[a]) || 0))[0];
}

function statCard(color, pic, value, label) {
  return `<div class="mm-stat" style="--mc:${color}"><span class="mm-pic">${pic}</span><span class="mm-stat-t"><b>${esc(value)}</b><span>${esc(label)}</span></span></div>`;
}

function monthGrid(year, month, byDay, from, today) {
  const first = atNoon(year, month, 1);
  const lead = (first.getDay() + 6) % 7;
  const count = new Date(year, month + 1, 0).getDate();
  let cells = '<span class="mm-blank"></span>'.repeat(lead);
  for (let d = 1; d <= count; d++) {
    const date = atNoon(year, month, d);
    const key = ymd(date);
    const entry = byDay.get(key);
    const mood = entry ? moodOf(entry.mood) : null;
    const inRange = key >= from && key <= today;
    const wd = date.getDay();
    let cls = 'mm-day';
    if (mood) cls += ' has';
    if (!inRange) cls += ' out';
    if (!mood && (wd === 0 || wd === 6)) cls += ' we';
    if (key === today) cls += ' today';
    let tip = d + ' ' + MONTHS[month];
    if (mood) tip += ': ' + mood.label + (entry.word ? ' · ' + entry.word : '');
    else if (inRange) tip += ': ' + TEXT_NOT_CHECKED_IN;
    const style = mood ? ` style="--mc:${mood.color}"` : '';
    cells += `<span class="${cls}"${style} title="${esc(tip)}" aria-label="${esc(tip)}">${d}</span>`;
  }
  const heads = DAYS_SHORT.map((n) => `<span class="mm-wd">${n}</span>`).join('');
  return `<div class="mm-month"><h4>${esc(MONTHS_LONG[month] + ' ' + year)}</h4><div class="mm-grid">${heads}${cells}</div></div>`;
}

export function renderMeter(data, days = moodDays(), now = new Date()) {
  const d = data && typeof data === 'object' ? data : {};
  const byDay = new Map();
  for (const e of Array.isArray(d.days) ? d.days : []) if (e && moodOf(e.mood) && typeof e.day === 'string') byDay.set(e.day, e);
  const counts = d.counts && typeof d.counts === 'object' ? d.counts : {};
  const total = MOOD_ORDER.reduce((s, k) => s + (Number(counts[k]) || 0), 0);
  const today = ymd(now);
  const start = atNoon(now.getFullYear(), now.getMonth(), now.getDate() - (days - 1));
  const from = ymd(start);

  // Statistics.
  const todayEntry = byDay.get(today) || (checkin.todayMood ? { mood: checkin.todayMood, word: checkin.todayWord } : null);
  const tm = todayEntry ? moodOf(todayEntry.mood) : null;
  const todayLabel = TEXT_TODAY + (tm && todayEntry.word ? ' · ' + todayEntry.word : '');
  const top = total > 0 ? moodOf(mostFrequent(counts)) : null;
  const stats =
    statCard(tm ? tm.color : NO_MOOD_COLOR, tm ? face(tm.key, 40) : ic('smile', 22), tm ? tm.label : TEXT_NONE_YET, todayLabel) +
    statCard('#FF8A78', ic('flame', 22), (Number(d.streak) || 0) + TEXT_DAYS, TEXT_STREAK) +
    statCard('#6EC1FF', ic('calendar', 22), String(total), TEXT_TOTAL + days + TEXT_DAYS) +
    statCard(top ? top.color : NO_MOOD_COLOR, top ? face(top.key, 40) : ic('star', 22), top ? top.label : '–', TEXT_MOST);

  // One grid per calendar month of the range.
  let grids = '';
  for (let y = start.getFullYear(), m = start.getMonth(); y < now.getFullYear() || (y === now.getFullYear() && m <= now.getMonth()); m === 11 ? (y++, (m = 0)) : m++) {
    grids += monthGrid(y, m, byDay, from, today);
  }
  const legend =
    MOODS.map((m) => `<span class="mm-key"><i style="--mc:${m.color}"></i>${esc(m.label)}</span>`).join('') +
    `<span class="mm-key"><i class="none"></i>${esc(TEXT_LEGEND_NONE)}</span>`;
  const calendar = `<div class="panel mm-cal"><div class="panel-head"><h2>${esc(TEXT_CALENDAR)}</h2><span class="muted mm-range-t">${days}${esc(TEXT_LAST_DAYS)}</span></div><div class="mm-months">${grids}</div><div class="mm-legend">${legend}</div></div>`;

  // Spread of the moods.
  let spread;
  if (total > 0) {
    const bar = MOODS.filter((m) => Number(counts[m.key]) > 0)
      .map((m) => `<span style="--mc:${m.color};flex:${Number(counts[m.key])}" title="${esc(m.label + ': ' + Number(counts[m.key]))}"></span>`)
      .join('');
    const rows = [...MOODS]
      .reverse()
      .map((m) => {
        const n = Number(counts[m.key]) || 0;
        const pct = Math.round((n / total) * 100);
        return `<div class="mm-row">${face(m.key, 32)}<span class="mm-row-l">${esc(m.label)}</span><span class="mm-track"><span style="--mc:${m.color};width:${(n / total) * 100}%"></span></span><span class="mm-row-n">${n} · ${pct}%</span></div>`;
      })
      .join('');
    spread = `<div class="mm-bar" role="img" aria-label="${esc(TEXT_SPREAD)}">${bar}</div>${rows}`;
  } else {
    spread = emptyBox(TEXT_EMPTY, TEXT_EMPTY_SUB);
  }
  const side = `<div class="panel mm-spread"><div class="panel-head"><h2>${esc(TEXT_SPREAD)}</h2></div>${spread}</div>`;

  // A warmer card when many recent check-ins were heavy.
  const heavy = (Number(counts.tegang) || 0) + (Number(counts.lelah) || 0);
  const warm = total > 0 && heavy / total >= 0.4;
  const care = warm
    ? `<div class="panel mm-care warm"><img src="${esc(faceSrc('tenang', 'tovik'))}" alt="" width="72" height="72"><div><b>${esc(TEXT_HEAVY)}</b><p>${esc(heavy + TEXT_HEAVY_OF + total + TEXT_HEAVY_REST)}</p><button type="button" class="btn primary" data-go="ask-tovik">${esc(TEXT_TALK)}</button></div></div>`
    : `<div class="panel mm-care"><img src="${esc(faceSrc('semangat', 'tovik'))}" alt="" width="72" height="72"><div><b>${esc(TEXT_THANKS)}</b><p>${esc(TEXT_THANKS_SUB)}</p><button type="button" class="btn" data-go="ask-tovik">${esc(TEXT_TALK)}</button></div></div>`;
  const note = `<p class="mm-note">${ic('lock', 14)}<span>${esc(TEXT_SOURCE)}</span></p>`;
  return `<div class="mm-stats">${stats}</div><div class="mm-cols">${calendar}<div class="mm-side">${side}${care}</div></div>${note}`;
}

let seq = 0;
const loaded = new Set(); // paths answered before: their cached copy shows at once

export async function loadMeter() {
  const days = moodDays();
  for (const b of document.querySelectorAll('#mood-range [data-days]')) b.setAttribute('aria-pressed', String(b.getAttribute('data-days') === String(days)));
  const body = document.getElementById('mood-body');
  if (!body) return;
  const path = apiPath`/me/moods?days=${days}`;
  const mine = ++seq;
  if (!loaded.has(path) || !body.firstChild) body.innerHTML = loadingBox(4);
  try {
    const data = await getData(path, MAX_AGE);
    loaded.add(path);
    if (mine === seq) body.innerHTML = renderMeter(data, days);
  } catch (e) {
    if (mine === seq) body.innerHTML = errorBox(e);
  }
}

/** The view's head and body, drawn once at load into the view's section. */
export function initMeter() {
  const section = document.getElementById('view-mood-meter');
  if (section) {
    const head = section.querySelector('.view-head');
    const title = head?.querySelector('h1');
    if (head && title) {
      const sub = document.createElement('p');
      sub.className = 'view-sub';
      sub.textContent = TEXT_SUBTITLE;
      const range = document.createElement('div');
      range.id = 'mood-range';
      range.className = 'seg mood-range';
      range.innerHTML = [30, 90].map((n) => `<button type="button" class="seg-btn" data-days="${n}" aria-pressed="false">${n}${esc(TEXT_DAYS)}</button>`).join('');
      const titles = document.createElement('div');
      titles.className = 'view-titles';
      title.replaceWith(titles);
      titles.append(title, sub);
      head.append(range);
    }
    const body = section.querySelector('.view-body');
    if (body && !document.getElementById('mood-body')) {
      const inner = document.createElement('div');
      inner.id = 'mood-body';
      inner.className = 'mood-body';
      body.append(inner);
    }
  }
  document.addEventListener('click', (e) => {
    const b = e.target instanceof Element ? e.target.closest('#mood-range [data-days]') : null;
    if (!b) return;
    session.set(RANGE_KEY, b.getAttribute('data-days') === '90' ? '90' : '30');
    go('mood-meter');
  });
  registerView('mood-meter', () => loadMeter());
}
