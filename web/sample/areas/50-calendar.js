// Sample company events, birthdays and work anniversaries for the calendar and the home view.
import { SAMPLE, addRoutes, dayFrom, findById, refuse } from '../core.js';
import { colleagues } from './10-people.js';

const TEXT_QUOTA_FULL = 'Kuota peserta sudah penuh.';

// [title, category, start offset, end offset, start time, end time, location, mode, quota, deadline offset, registered, audience]
const ROWS = [
  ['Town hall kuartal', 'acara', -9, -9, '09:00', '11:00', 'Aula lantai 8', 'attend'],
  ['Rapat koordinasi cabang', 'rapat', -3, -3, '13:00', '14:30', 'Ruang Merapi', 'yesno'],
  ['Libur nasional', 'libur', -1, -1, null, null, '', 'none'],
  ['Rapat anggaran tim', 'rapat', 0, 0, '10:00', '11:00', 'Ruang Rinjani', 'yesno'],
  ['Kelas Excel lanjutan', 'pelatihan', 2, 2, '14:00', '16:00', 'Ruang Belajar', 'register', 15, 31, 3],
  ['Senam pagi bersama', 'acara', 4, 4, '07:00', '08:00', 'Halaman depan', 'attend'],
  ['Pelatihan keselamatan kerja', 'pelatihan', 6, 7, '09:00', '15:00', 'Gudang Surabaya', 'register', 30, 1, 18],
  ['Donor darah', 'acara', 8, 8, '09:00', '12:00', 'Lobi utama', 'attend'],
  ['Rapat evaluasi proyek', 'rapat', 12, 12, '15:00', '16:00', 'Daring', 'yesno'],
  ['Pelatihan kepemimpinan', 'pelatihan', 16, 17, '09:00', '16:00', 'Ruang Belajar', 'attend', null, null, null, 'targeted'],
  ['Cuti bersama', 'libur', 21, 22, null, null, '', 'none'],
  ['Lomba foto kantor', 'acara', 28, 35, null, null, '', 'attend'],
  ['Workshop desain', 'pelatihan', 40, 40, '13:00', '17:00', 'Bandung', 'attend'],
  ['Rapat umum tahunan', 'rapat', 55, 55, '09:00', '12:00', 'Aula lantai 8', 'yesno'],
  ['Outing akhir tahun', 'acara', 70, 72, null, null, 'Lembang', 'attend'],
];

SAMPLE.events = ROWS.map(([title, category, s, e, st, et, location, mode, quota, deadline, registered, audience], i) => ({
  id: 'ev' + (i + 1),
  title,
  description: 'Detail acara akan dibagikan oleh panitia.',
  category,
  starts_on: dayFrom(s),
  ends_on: dayFrom(e),
  start_time: st ? st + ':00' : null,
  end_time: et ? et + ':00' : null,
  location,
  points_enabled: category === 'acara',
  audience: audience === 'targeted' ? 'targeted' : 'all',
  answer_mode: mode,
  quota: quota ?? null,
  registration_deadline: deadline === undefined || deadline === null ? null : dayFrom(deadline),
  registered_count: registered ?? 0,
  left: quota ? Math.max(0, quota - (registered ?? 0)) : null,
  my_answer: null,
}));

function overlaps(ev, from, to) {
  return ev.starts_on <= to && (ev.ends_on || ev.starts_on) >= from;
}

/** Birthdays and anniversaries of colleagues between two dates (the demo employee never counts). */
function peopleDays(from, to) {
  const birthdays = [];
  const anniversaries = [];
  for (const p of colleagues()) {
    if (p.birthday !== null) {
      const day = dayFrom(p.birthday);
      if (day >= from && day <= to) birthdays.push({ id: p.id, name: p.name, division: p.division, day });
    }
    if (p.anniversary) {
      const day = dayFrom(p.anniversary.offset);
      if (day >= from && day <= to) anniversaries.push({ id: p.id, name: p.name, division: p.division, day, years: p.anniversary.years });
    }
  }
  const byDay = (a, b) => (a.day < b.day ? -1 : a.day > b.day ? 1 : 0);
  return { birthdays: birthdays.sort(byDay), anniversaries: anniversaries.sort(byDay) };
}

function monthBounds(month) {
  const [y, m] = month.split('-').map((x) => parseInt(x, 10));
  const last = new Date(y, m, 0).getDate();
  const mm = String(m).padStart(2, '0');
  return [`${y}-${mm}-01`, `${y}-${mm}-${String(last).padStart(2, '0')}`];
}

addRoutes(120, [
  [
    'GET',
    '/calendar',
    ({ query }) => {
      const month = /^\d{4}-\d{2}$/.test(query.month || '') ? query.month : dayFrom(0).slice(0, 7);
      const [from, to] = monthBounds(month);
      const events = SAMPLE.events.filter((e) => overlaps(e, from, to)).sort((a, b) => (a.starts_on < b.starts_on ? -1 : 1));
      return { month, events, ...peopleDays(from, to) };
    },
  ],
]);

addRoutes(130, [
  [
    'POST DELETE',
    '/events/:id/respond',
    ({ method, params, body }) => {
      const ev = findById(SAMPLE.events, params.id);
      if (method === 'DELETE') {
        if (ev.my_answer === 'daftar') ev.registered_count = Math.max(0, ev.registered_count - 1);
        ev.my_answer = null;
      } else if (ev.answer_mode === 'register') {
        if (ev.my_answer !== 'daftar') {
          if (ev.quota && ev.registered_count >= ev.quota) refuse(TEXT_QUOTA_FULL);
          ev.registered_count += 1;
        }
        ev.my_answer = 'daftar';
      } else {
        ev.my_answer = body.answer ?? null;
      }
      ev.left = ev.quota ? Math.max(0, ev.quota - ev.registered_count) : null;
      return ev;
    },
  ],
]);

addRoutes(140, [
  [
    'GET',
    '/calendar/upcoming',
    ({ query }) => {
      const today = dayFrom(0);
      const days = parseInt(query.days, 10) || 14;
      const until = dayFrom(days);
      const open = SAMPLE.events
        .filter((e) => e.answer_mode === 'register' && (e.ends_on || e.starts_on) >= today && (!e.registration_deadline || e.registration_deadline >= today))
        .map((e) => ({ ...e, remind: !e.my_answer && e.registration_deadline === dayFrom(1) }));
      const todays = peopleDays(today, today);
      const later = peopleDays(dayFrom(1), until);
      return {
        open_registrations: open,
        today_birthdays: todays.birthdays,
        today_anniversaries: todays.anniversaries,
        events: SAMPLE.events.filter((e) => overlaps(e, today, until)).sort((a, b) => (a.starts_on < b.starts_on ? -1 : 1)),
        birthdays: later.birthdays,
        anniversaries: later.anniversaries,
      };
    },
  ],
]);
