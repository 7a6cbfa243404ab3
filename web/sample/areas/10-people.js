// Sample colleagues and the demo employee's profile. Every date is relative to today.
import { SAMPLE, addRoutes, dayFrom } from '../core.js';

const DOMAIN = 'contoh-pelicorva.id';

// [name, nickname, job_title, division, phone, extension, location, birthday offset or null, anniversary [offset, years] or null]
const ROWS = [
  ['Rani Kusumawardani', 'Rani', 'Analis Data', 'Teknologi', '0812-3456-7701', '201', 'Jakarta', 40, null],
  ['Bayu Pranoto', 'Bayu', 'Manajer Operasional', 'Operasional', '0812-3456-7702', '202', 'Jakarta', 0, null],
  ['Sekar Ayuningtyas', 'Sekar', 'Desainer Produk', 'Teknologi', '', '203', 'Bandung', 3, null],
  ['Galih Saputra', 'Galih', 'Pengembang Perangkat Lunak', 'Teknologi', '0812-3456-7704', '204', 'Bandung', null, [0, 5]],
  ['Wulan Permatasari', 'Wulan', 'Staf Keuangan', 'Keuangan', '0812-3456-7705', '205', 'Jakarta', 12, null],
  ['Dimas Hadiwijaya', 'Dimas', 'Kepala Gudang', 'Operasional', '', '206', 'Surabaya', -5, null],
  ['Laras Wibisono', 'Laras', 'Spesialis SDM', 'SDM', '0812-3456-7707', '207', 'Jakarta', 1, null],
  ['Fajar Nugroho', 'Fajar', 'Teknisi Jaringan', 'Teknologi', '0812-3456-7708', '208', 'Semarang', null, [9, 3]],
  ['Intan Maharani', 'Intan', 'Staf Pemasaran', 'Pemasaran', '0812-3456-7709', '209', 'Jakarta', 25, null],
  ['Yoga Prasetyo', 'Yoga', 'Koordinator Logistik', 'Operasional', '', '210', 'Surabaya', 60, null],
  ['Citra Anggraini', 'Citra', 'Akuntan', 'Keuangan', '0812-3456-7711', '211', 'Jakarta', null, null],
  ['Hendra Kurniawan', 'Hendra', 'Kepala Penjualan', 'Penjualan', '0812-3456-7712', '212', 'Medan', 7, [20, 10]],
  ['Maya Lestari', 'Maya', 'Staf Penjualan', 'Penjualan', '0812-3456-7713', '213', 'Medan', 90, null],
  ['Arif Setiawan', 'Arif', 'Auditor Internal', 'Keuangan', '', '214', 'Jakarta', 150, null],
  ['Putri Handayani', 'Putri', 'Perekrut', 'SDM', '0812-3456-7715', '215', 'Jakarta', 200, null],
  ['Rizky Ramadhan', 'Rizky', 'Analis Bisnis', 'Strategi', '0812-3456-7716', '216', 'Jakarta', 33, null],
  ['Nadia Safitri', 'Nadia', 'Spesialis Konten', 'Pemasaran', '0812-3456-7717', '217', 'Yogyakarta', null, null],
  ['Teguh Santoso', 'Teguh', 'Supervisor Produksi', 'Operasional', '0812-3456-7718', '218', 'Surabaya', 5, null],
  ['Ayu Rahmawati', 'Ayu', 'Sekretaris Direksi', 'Direksi', '0812-3456-7719', '219', 'Jakarta', 18, null],
  ['Joko Susilo', 'Joko', 'Staf Umum', 'Umum', '', '220', 'Jakarta', 45, [30, 15]],
  ['Melati Puspita', 'Melati', 'Pengembang Perangkat Lunak', 'Teknologi', '0812-3456-7721', '221', 'Bandung', 2, null],
  ['Andika Firmansyah', 'Andika', 'Staf Keamanan TI', 'Teknologi', '0812-3456-7722', '222', 'Jakarta', 75, null],
  ['Sari Oktaviani', 'Sari', 'Layanan Pelanggan', 'Penjualan', '0812-3456-7723', '223', 'Semarang', 110, null],
  ['Bagas Wirawan', 'Bagas', 'Spesialis Pengadaan', 'Umum', '0812-3456-7724', '224', 'Jakarta', 300, null],
];

SAMPLE.people = ROWS.map(([name, nickname, job_title, division, phone, extension, location, birthday, anniversary], i) => ({
  id: 'e' + (i + 1),
  name,
  nickname,
  job_title,
  division,
  email: nickname.toLowerCase() + '@' + DOMAIN,
  phone,
  extension,
  location,
  birthday,
  anniversary: anniversary ? { offset: anniversary[0], years: anniversary[1] } : null,
}));

const me = SAMPLE.people[0];

SAMPLE.profile = {
  id: me.id,
  name: me.name,
  nickname: me.nickname,
  job_title: me.job_title,
  division: me.division,
  email: me.email,
  phone: me.phone,
  extension: me.extension,
  location: me.location,
  bio: 'Suka merapikan angka dan kopi tubruk.',
  birth_date: dayFrom(me.birthday).replace(/^\d{4}/, '1994'),
  joined_on: dayFrom(-3 * 365 - 40),
  show_birthday: true,
  show_phone: true,
  show_anniversary: true,
  tovik_name: 'Tovik',
  photo_url: null,
};

SAMPLE.adminProfile = {
  ...SAMPLE.profile,
  id: 'admin',
  name: 'Admin Portal',
  nickname: 'Admin',
  job_title: 'Pengelola Portal',
  division: 'SDM',
  email: 'admin@' + DOMAIN,
  bio: '',
};

const PROFILE_FIELDS = ['phone', 'extension', 'location', 'bio', 'show_birthday', 'show_phone', 'show_anniversary'];

addRoutes(10, [
  [
    'POST DELETE',
    '/me/photo',
    ({ method, body }) => {
      SAMPLE.profile.photo_url = method === 'POST' ? body.data_base64 ?? null : null;
      return { photo_url: SAMPLE.profile.photo_url };
    },
  ],
  [
    'GET PATCH',
    '/me/profile',
    ({ method, body }) => {
      if (method === 'PATCH') {
        for (const k of PROFILE_FIELDS) if (k in body) SAMPLE.profile[k] = body[k];
        if ('tovik_name' in body) SAMPLE.profile.tovik_name = String(body.tovik_name ?? '').replace(/\s+/g, ' ').trim().slice(0, 30);
      }
      return SAMPLE.profile;
    },
  ],
]);

/** People other than the demo employee. */
export function colleagues() {
  return SAMPLE.people.filter((p) => p.id !== me.id);
}
