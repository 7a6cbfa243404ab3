// Indonesian dates and relative times, all in local time. Date texts are "YYYY-MM-DD" (first ten characters count).

export const MONTHS = ['Jan', 'Feb', 'Mar', 'Apr', 'Mei', 'Jun', 'Jul', 'Agu', 'Sep', 'Okt', 'Nov', 'Des'];
export const MONTHS_LONG = ['Januari', 'Februari', 'Maret', 'April', 'Mei', 'Juni', 'Juli', 'Agustus', 'September', 'Oktober', 'November', 'Desember'];
export const DAYS_LONG = ['Minggu', 'Senin', 'Selasa', 'Rabu', 'Kamis', 'Jumat', 'Sabtu'];
export const DAYS_SHORT = ['Sen', 'Sel', 'Rab', 'Kam', 'Jum', 'Sab', 'Min'];

const TEXT_JUST_NOW = 'baru saja';
const TEXT_MINUTES_AGO = ' menit lalu';
const TEXT_HOURS_AGO = ' jam lalu';
const TEXT_YESTERDAY = 'kemarin';
const TEXT_DAYS_AGO = ' hari lalu';
const TEXT_CLOSED = 'Ditutup ';
const TEXT_CLOSES_TODAY = 'Tutup hari ini';
const TEXT_CLOSES_TOMORROW = 'Tutup besok';
const TEXT_CLOSES = 'Tutup ';
const TEXT_DAYS_LEFT = ' hari lagi';

export function pad2(n) {
  return String(n).padStart(2, '0');
}

/** The local calendar date of a date value as YYYY-MM-DD. */
export function ymd(d) {
  const t = d instanceof Date ? d : new Date(d);
  return t.getFullYear() + '-' + pad2(t.getMonth() + 1) + '-' + pad2(t.getDate());
}

export function clock(date) {
  const t = date instanceof Date ? date : new Date(date);
  return pad2(t.getHours()) + '.' + pad2(t.getMinutes());
}

export function hhmm(t) {
  if (!t) return '';
  return String(t).slice(0, 5).replace(/:/g, '.');
}

export function parseYmd(s) {
  const [y, m, d] = String(s).slice(0, 10).split('-').map((x) => parseInt(x, 10));
  return new Date(y, m - 1, d);
}

export function shortDate(s) {
  const d = parseYmd(s);
  return d.getDate() + ' ' + MONTHS[d.getMonth()];
}

export function longDate(s, withYear = true) {
  const d = parseYmd(s);
  return d.getDate() + ' ' + MONTHS_LONG[d.getMonth()] + (withYear === false ? '' : ' ' + d.getFullYear());
}

export function dayName(s) {
  return DAYS_LONG[parseYmd(s).getDay()];
}

export function dateRange(a, b) {
  if (!b || String(b).slice(0, 10) === String(a).slice(0, 10)) return longDate(a);
  const x = parseYmd(a);
  const y = parseYmd(b);
  if (x.getFullYear() === y.getFullYear() && x.getMonth() === y.getMonth()) {
    return x.getDate() + '–' + y.getDate() + ' ' + MONTHS_LONG[x.getMonth()] + ' ' + x.getFullYear();
  }
  return longDate(a, x.getFullYear() !== y.getFullYear()) + ' – ' + longDate(b);
}

function todayMidnight() {
  const n = new Date();
  return new Date(n.getFullYear(), n.getMonth(), n.getDate());
}

/** Whole days from today's local midnight to the date's local midnight (negative in the past). */
export function dayDiff(s) {
  return Math.round((parseYmd(s) - todayMidnight()) / 86400000);
}

export function ago(iso) {
  const t = new Date(iso);
  if (iso === null || iso === undefined || isNaN(t)) return '';
  const s = (Date.now() - t.getTime()) / 1000;
  if (s < 60) return TEXT_JUST_NOW;
  if (s < 3600) return Math.floor(s / 60) + TEXT_MINUTES_AGO;
  const back = -dayDiff(ymd(t));
  if (back <= 0) return Math.floor(s / 3600) + TEXT_HOURS_AGO;
  if (back === 1) return TEXT_YESTERDAY;
  if (back < 7) return back + TEXT_DAYS_AGO;
  const yearPart = t.getFullYear() === new Date().getFullYear() ? '' : ' ' + t.getFullYear();
  return t.getDate() + ' ' + MONTHS[t.getMonth()] + yearPart;
}

export function untilText(s) {
  const d = dayDiff(s);
  if (d < 0) return TEXT_CLOSED + shortDate(s);
  if (d === 0) return TEXT_CLOSES_TODAY;
  if (d === 1) return TEXT_CLOSES_TOMORROW;
  if (d <= 7) return TEXT_CLOSES + d + TEXT_DAYS_LEFT;
  return TEXT_CLOSES + shortDate(s);
}
