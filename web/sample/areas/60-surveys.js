// Sample surveys: two open, one open but already filled in, one closed.
import { SAMPLE, addRoutes, dayFrom, findById, refuse } from '../core.js';

const TEXT_ALREADY_FILLED = 'Kamu sudah mengisi survei ini.';

function questions(sid) {
  const q = (n, kind, text, extra = {}) => ({ id: sid + 'q' + n, position: n, kind, text, required: n === 1, ...extra });
  return [
    q(1, 'rating', 'Seberapa puas kamu secara keseluruhan?', { scale: 5 }),
    q(2, 'single', 'Hari kerja favoritmu di kantor?', { options: ['Senin', 'Rabu', 'Jumat'] }),
    q(3, 'multiple', 'Fasilitas yang paling sering kamu pakai?', { options: ['Pantri', 'Ruang rapat', 'Parkir', 'Musala'] }),
    q(4, 'text', 'Ada saran untuk kami?'),
  ];
}

// [title, description, status, closes in days, completed]
const ROWS = [
  ['Survei kepuasan kerja', 'Bantu kami memahami suasana kerja tahun ini.', 'open', 9, false],
  ['Pilihan menu kantin', 'Pilih menu yang ingin ditambah bulan depan.', 'open', 3, false],
  ['Masukan acara town hall', 'Bagaimana town hall terakhir menurutmu?', 'open', 5, true],
  ['Survei transportasi', 'Cara kamu berangkat ke kantor.', 'closed', -10, false],
];

SAMPLE.surveys = ROWS.map(([title, description, status, closes, completed], i) => ({
  id: 's' + (i + 1),
  title,
  description,
  status,
  closes_on: dayFrom(closes),
  completed,
  anonymous: i % 2 === 0,
  questions: questions('s' + (i + 1)),
}));

addRoutes(150, [
  ['GET', '/surveys', () => ({ items: SAMPLE.surveys.map(({ questions: _q, ...s }) => ({ ...s, question_count: _q.length })) })],
  ['GET', '/surveys/:id', ({ params }) => findById(SAMPLE.surveys, params.id)],
  [
    'POST',
    '/surveys/:id/responses',
    ({ params }) => {
      const s = findById(SAMPLE.surveys, params.id);
      if (s.completed) refuse(TEXT_ALREADY_FILLED);
      s.completed = true;
      return { ok: true };
    },
  ],
]);
