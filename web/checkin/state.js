// The day's check-in as the page knows it, and the tab's own record of a check-in made without an account.
import { session } from '../shared/storage.js';
import { moodOf } from './moods.js';

export const checkin = {
  /** The card's current choice. */
  mood: null,
  word: null,
  /** The day's check-in once finished. */
  todayMood: null,
  todayWord: null,
  /** "YYYY-MM-DD" to a mood key for this week (the home view fills it). */
  weekMoods: {},
};

const LOCAL_KEY = 'portal-demo-checkin';
const SESSION_KEYS = ['portal-demo-checkin', 'portal-demo-data', 'portal-demo-hub', 'portal-demo-chat', 'portal-view', 'portal-view-id', 'portal-tovik'];

/** Today as the tab record writes it: year, month and day without leading zeros ("2026-10-8"). */
export function tabDay(now = new Date()) {
  return now.getFullYear() + '-' + (now.getMonth() + 1) + '-' + now.getDate();
}

export function saveLocalCheckin(key, word) {
  session.set(LOCAL_KEY, JSON.stringify({ day: tabDay(), mood: key, word: word || null }));
}

/** The tab's check-in of today, or null (another day, an unknown mood or an unreadable record). */
export function readLocalCheckin() {
  try {
    const rec = JSON.parse(session.get(LOCAL_KEY));
    if (!rec || rec.day !== tabDay() || !moodOf(rec.mood)) return null;
    return { mood: rec.mood, word: typeof rec.word === 'string' && rec.word ? rec.word : null };
  } catch {
    return null;
  }
}

/** Forgets what this tab did without an account and where it was: used at sign-in and sign-out. */
export function clearSessionState() {
  for (const k of SESSION_KEYS) session.remove(k);
}
