// Sample company policies and the company profile sections.
import { SAMPLE, addRoutes, dayFrom, findById } from '../core.js';

// [title, category, requires acknowledgement, acknowledged]
const ROWS = [
  ['Kode etik karyawan', 'Umum', true, true],
  ['Kerja hibrida', 'Kehadiran', true, false],
  ['Cuti dan izin', 'Kehadiran', false, false],
  ['Keamanan informasi', 'Teknologi', true, false],
  ['Perjalanan dinas', 'Keuangan', false, false],
  ['Penggunaan perangkat kantor', 'Teknologi', false, false],
];

SAMPLE.policies = ROWS.map(([title, category, requires_ack, acked], i) => ({
  id: 'p' + (i + 1),
  title,
  category,
  summary: 'Ringkasan kebijakan ' + title.toLowerCase() + '.',
  body: '## ' + title + '\n\nKebijakan ini berlaku untuk seluruh karyawan.\n\n1. Baca dengan teliti.\n2. Tanyakan ke SDM bila ragu.',
  requires_ack: requires_ack,
  acked,
  acked_at: acked ? dayFrom(-30) + 'T09:00:00Z' : null,
  updated_on: dayFrom(-(i + 1) * 11),
  attachment: { name: title + '.pdf', url: null },
}));

SAMPLE.company = {
  sections: [
    { key: 'tentang', title: 'Tentang kami', body: 'Pelicorva adalah perusahaan contoh untuk pratinjau portal ini.' },
    { key: 'visi', title: 'Visi dan misi', body: '- Melayani dengan sepenuh hati\n- Bertumbuh bersama' },
    { key: 'kantor', title: 'Kantor', body: 'Jakarta, Bandung, Surabaya, Semarang dan Medan.' },
  ],
};

addRoutes(180, [
  [
    'GET',
    '/policies',
    ({ query }) => {
      const items = SAMPLE.policies.filter((p) => !query.category || p.category === query.category).map(({ body: _b, ...p }) => p);
      return { items, categories: [...new Set(SAMPLE.policies.map((p) => p.category))] };
    },
  ],
  ['GET', '/policies/:id', ({ params }) => findById(SAMPLE.policies, params.id)],
  [
    'POST',
    '/policies/:id/ack',
    ({ params }) => {
      const p = findById(SAMPLE.policies, params.id);
      p.acked = true;
      p.acked_at = new Date().toISOString();
      return { acked: true, acked_at: p.acked_at };
    },
  ],
]);

addRoutes(190, [['GET', '/company', () => SAMPLE.company]]);
