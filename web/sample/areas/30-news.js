// Sample company news and the announcements drawn from them.
import { SAMPLE, addRoutes, findById, hoursAgo, refuse } from '../core.js';

const TEXT_NEWS_NOT_FOUND = 'Berita tidak ditemukan.';

// [title, summary, category, hours since publication (negative: scheduled), pinned, must_read, status]
const ROWS = [
  ['Kantor Bandung pindah ke gedung baru', 'Mulai bulan depan tim Bandung bekerja dari gedung yang lebih lega.', 'Kantor', 3, true, false, 'published'],
  ['Pembaruan kebijakan kerja hibrida', 'Aturan hari kerja dari kantor diperbarui. Mohon dibaca.', 'Kebijakan', 20, false, true, 'published'],
  ['Tim Operasional raih penghargaan efisiensi', 'Proses gudang Surabaya jadi contoh untuk cabang lain.', 'Prestasi', 50, false, false, 'published'],
  ['Donor darah bersama PMI', 'Ayo ikut donor darah di lobi utama pekan depan.', 'Kegiatan', 75, false, false, 'published'],
  ['Mengenal tim Keamanan TI', 'Siapa yang menjaga akun kita tetap aman?', 'Profil', 130, false, false, 'published'],
  ['Tips ergonomi bekerja di rumah', 'Posisi layar dan kursi yang membantu punggung.', 'Kesehatan', 200, false, false, 'published'],
  ['Hasil survei kepuasan karyawan', 'Terima kasih untuk 412 jawaban yang masuk.', 'Kantor', 320, false, false, 'published'],
  ['Rencana outing akhir tahun', 'Draf awal lokasi dan tanggal outing.', 'Kegiatan', 1, false, false, 'draft'],
  ['Peluncuran aplikasi absensi baru', 'Aplikasi absensi baru bisa dipakai lusa.', 'Kantor', -48, false, false, 'published'],
];

const BODY =
  'Halo semuanya,\n\n' +
  'Berikut ringkasan yang perlu kamu ketahui:\n' +
  '- Perubahan berlaku mulai **Senin depan**.\n' +
  '- Pertanyaan bisa dikirim ke tim SDM.\n\n' +
  'Terima kasih atas kerja samanya.';

SAMPLE.news = ROWS.map(([title, summary, category, hours, pinned, must_read, status], i) => ({
  id: 'n' + (i + 1),
  title,
  summary,
  category,
  body: BODY,
  pinned,
  must_read,
  status,
  cover_url: null,
  cover_media_id: null,
  author: 'Tim Komunikasi',
  published_at: hoursAgo(hours),
  created_at: hoursAgo(Math.max(hours, 0) + 24),
  updated_at: hoursAgo(Math.max(hours, 0)),
}));

SAMPLE.newsCats = [...new Set(SAMPLE.news.map((n) => n.category))];

export function isPublished(n) {
  return n.status === 'published' && !!n.published_at && new Date(n.published_at).getTime() <= Date.now();
}

function listItem(n) {
  const { body, ...rest } = n;
  return rest;
}

addRoutes(40, [
  [
    'GET',
    '/news',
    ({ query }) => {
      const published = SAMPLE.news.filter(isPublished);
      const list = published
        .filter((n) => !query.category || n.category === query.category)
        .sort((a, b) => Number(b.pinned) - Number(a.pinned) || new Date(b.published_at) - new Date(a.published_at));
      const offset = parseInt(query.offset, 10) || 0;
      const limit = parseInt(query.limit, 10) || 20;
      return {
        items: list.slice(offset, offset + limit).map(listItem),
        total: list.length,
        categories: [...new Set(published.map((n) => n.category).filter(Boolean))],
      };
    },
  ],
  [
    'GET',
    '/news/:id',
    ({ params }) => {
      const n = findById(SAMPLE.news, params.id, TEXT_NEWS_NOT_FOUND);
      if (!isPublished(n)) refuse(TEXT_NEWS_NOT_FOUND);
      return n;
    },
  ],
]);

addRoutes(60, [['GET', '/announcements', () => ({ items: SAMPLE.news.filter((n) => isPublished(n) && (n.pinned || n.must_read)).map(listItem) })]]);
