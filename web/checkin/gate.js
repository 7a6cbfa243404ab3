// Sending the check-in and opening the gate: the portal stays behind the card until the day's check-in is done.
import { invoke } from '../data/route.js';
import { dropCache, errText } from '../data/api.js';
import { callHook } from '../shell/hooks.js';
import { currentView, currentId, viewRestored, restoreView } from '../shell/router.js';
import { VIEW_LOAD } from '../shell/views.js';
import { ymd } from '../ui/dates.js';
import { demoState } from '../sample/core.js';
import { moodOf } from './moods.js';
import { checkin, saveLocalCheckin, readLocalCheckin } from './state.js';
import { renderWeek, renderHomeMood } from './week.js';
import { updateSubmit, TEXT_SEND } from './card.js';
import { SELFIE_REQUIRED } from '../selfie/config.js';
import { shot } from '../selfie/shot.js';

export const TEXT_NOT_DONE = 'Check-in belum diisi';
const TEXT_DONE = 'Check-in: ';
const TEXT_SENDING = 'Mengirim check-in…';
const TEXT_UNSENT = 'Check-in belum terkirim: ';
const TEXT_TRY_AGAIN = ' Coba lagi.';
const TEXT_QUEUED = ' · belum terkirim, dicoba lagi otomatis';
const TEXT_NUDGE = 'Isi check-in dulu, setelah itu pencarian dan menu lain terbuka.';

const $ = (id) => document.getElementById(id);

export function finishCheckin(key, word) {
  const mood = moodOf(key);
  if (!mood) return;
  checkin.todayMood = key;
  checkin.todayWord = word || null;
  demoState.checkin = { mood: key, word: checkin.todayWord };
  renderHomeMood();
  renderWeek(key);
  const status = $('status-mood');
  if (status) status.textContent = TEXT_DONE + (checkin.todayWord || mood.label);
  checkin.weekMoods[ymd(new Date())] = key;
  dropCache('/me/moods');
  const home = $('home-selfie');
  if (shot.selfie && home instanceof HTMLImageElement) {
    home.src = shot.selfie;
    home.hidden = false;
  }
  const card = $('welcome');
  if (card) card.hidden = true;
  setTimeout(() => callHook('trackUsage', currentView || 'beranda'), 400);
  document.body.classList.remove('gated');
  $('search-open')?.removeAttribute('title');
  if (!viewRestored) restoreView();
  else if (currentView === 'mood-meter' && typeof VIEW_LOAD['mood-meter'] === 'function') VIEW_LOAD['mood-meter'](currentId);
}

/** A check-in done earlier in this tab without an account. */
export function restoreLocalCheckin() {
  const rec = readLocalCheckin();
  if (rec) finishCheckin(rec.mood, rec.word);
}

export async function sendCheckin() {
  const { mood, word } = checkin;
  if (!mood || (SELFIE_REQUIRED && !shot.selfie)) return;
  if (!invoke) {
    saveLocalCheckin(mood, word);
    finishCheckin(mood, word);
    return;
  }
  const btn = $('checkin-send');
  const hint = $('checkin-hint');
  btn.disabled = true;
  btn.textContent = TEXT_SENDING;
  let answer;
  try {
    answer = await invoke('submit_checkin', { mood, word: word || null, note: $('mood-note')?.value ?? '', selfie: SELFIE_REQUIRED ? shot.selfie : null });
  } catch {
    // The desktop program queues what it could not send; a refusal must not lock the employee out either.
    finishCheckin(mood, word);
    return;
  }
  const a = answer && typeof answer === 'object' ? answer : {};
  if (a.configured === true && a.sent === false && a.queued === false) {
    if (hint) hint.textContent = TEXT_UNSENT + errText(a.error) + TEXT_TRY_AGAIN;
    updateSubmit();
    btn.textContent = TEXT_SEND;
    return;
  }
  if (a.configured === false) saveLocalCheckin(mood, word);
  finishCheckin(mood, word);
  if (a.configured === true && a.sent === false) {
    const status = $('status-mood');
    if (status) status.textContent += TEXT_QUEUED;
  }
}

/** The card says why search and the menu wait, and shakes once. */
export function nudgeCheckin() {
  const card = $('welcome');
  if (!card || card.hidden) return;
  const hint = $('checkin-hint');
  if (hint) hint.textContent = TEXT_NUDGE;
  const form = $('checkin');
  if (!form) return;
  form.classList.remove('nudge');
  void form.offsetWidth; // restart the animation
  form.classList.add('nudge');
}
