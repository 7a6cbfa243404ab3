// Who is signed in, as the page shows it: name, job title, initials, photo, the nickname and the greeting.
import { initials, photoUrl } from '../ui/text.js';
import { DAYS_LONG, MONTHS_LONG } from '../ui/dates.js';
import { SAMPLE } from '../sample/core.js';

const TEXT_GREETING = 'Selamat ';
const TEXT_MORNING = 'pagi';
const TEXT_MIDDAY = 'siang';
const TEXT_AFTERNOON = 'sore';
const TEXT_EVENING = 'malam';
const TEXT_HOME_LINE = 'Semoga harimu menyenangkan. Kabar dan agenda kantor ada di bawah.';
const TEXT_SEARCH_QUESTION = 'Cari apa hari ini, ';
const TEXT_ANNIVERSARY = ' tahun di Pelicorva, ';
const TEXT_BIRTHDAY = 'Selamat ulang tahun, ';
const TEXT_CHEER = '! 🎉';

// Until the status names the employee, the demo layer's sample employee stands in.
const placeholder = SAMPLE.profile ? SAMPLE.profile.nickname : '';

export const me = {
  myId: null,
  myNick: placeholder,
  greetNick: placeholder,
  myPhoto: null,
};

/**
 * What other areas put into the greeting: the appearance title and subtitle (with {sapaan} and {nama}),
 * the home view's own line, and the work anniversary's years in party mode.
 */
export const greetSources = {
  title: '',
  subtitle: '',
  homeLine: () => '',
  anniversaryYears: null,
};

export function nickOf(employee) {
  const e = employee || {};
  if (typeof e.nickname === 'string' && e.nickname.trim()) return e.nickname.trim();
  return String(e.name || '').trim().split(/\s+/)[0] || '';
}

export function greetingWord(now = new Date()) {
  const h = now.getHours();
  return TEXT_GREETING + (h < 11 ? TEXT_MORNING : h < 15 ? TEXT_MIDDAY : h < 18 ? TEXT_AFTERNOON : TEXT_EVENING);
}

export function dateLine(now = new Date()) {
  return DAYS_LONG[now.getDay()] + ', ' + now.getDate() + ' ' + MONTHS_LONG[now.getMonth()] + ' ' + now.getFullYear();
}

export function fillTemplate(text, word, nick) {
  return String(text).split('{sapaan}').join(word).split('{nama}').join(nick);
}

function put(id, text) {
  const e = document.getElementById(id);
  if (e) e.textContent = text;
}

export function setGreeting(nick, now = new Date()) {
  me.greetNick = nick;
  const word = greetingWord(now);
  const plain = word + ', ' + nick + '.';
  const home = greetSources.title ? fillTemplate(greetSources.title, word, nick) : plain;
  const line = greetSources.subtitle ? fillTemplate(greetSources.subtitle, word, nick) : greetSources.homeLine() || TEXT_HOME_LINE;
  let homeGreet = home;
  if (document.body.classList.contains('party')) {
    const years = greetSources.anniversaryYears;
    homeGreet = years ? TEXT_GREETING + years + TEXT_ANNIVERSARY + nick + TEXT_CHEER : TEXT_BIRTHDAY + nick + TEXT_CHEER;
  }
  const date = dateLine(now);
  put('home-date', date);
  put('welcome-date', date);
  put('welcome-greet', plain);
  put('home-greet', homeGreet);
  put('home-line', line);
}

export function setMyPhoto(url) {
  const safe = url ? photoUrl(url) : '';
  me.myPhoto = safe || null;
  const box = document.getElementById('me-initials');
  if (!box) return;
  for (const img of box.querySelectorAll('img.av-photo')) img.remove();
  box.classList.toggle('has-photo', !!safe);
  if (!safe) return;
  const img = document.createElement('img');
  img.className = 'av-photo';
  img.alt = '';
  img.referrerPolicy = 'no-referrer';
  img.src = safe;
  const first = box.firstChild;
  if (first && first.nodeType === Node.TEXT_NODE) first.after(img);
  else box.prepend(img);
}

/** The question on the search button and in the palette's field. */
export function searchQuestion() {
  return TEXT_SEARCH_QUESTION + me.myNick + '?';
}

export function applyIdentity(employee) {
  if (!employee || typeof employee !== 'object') return;
  me.myId = employee.id ?? null;
  me.myNick = nickOf(employee);
  put('me-name', String(employee.name ?? ''));
  put('me-role', String(employee.job_title ?? ''));
  const box = document.getElementById('me-initials');
  if (box) box.textContent = initials(employee.name);
  setMyPhoto(employee.photo_url || null);
  setGreeting(me.myNick);
  const q = searchQuestion();
  const grow = document.querySelector('#search-open .grow');
  if (grow) grow.textContent = q;
  const field = document.querySelector('#palette input');
  if (field) field.placeholder = q;
}
