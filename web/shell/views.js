// The views of the portal, their titles, shortcuts and loaders.

export const APP_TITLE = 'Pelicorva Portal';

/** The activity view stays out of the menu, the addresses and the keys. */
export const SHOW_ACTIVITY = false;

const ALL_VIEWS = [
  ['beranda', 'Beranda'],
  ['mood-meter', 'Mood Meter'],
  ['ask-tovik', 'Ask Tovik'],
  ['chat', 'Chat'],
  ['email', 'Email'],
  ['drive', 'Drive'],
  ['aktivitas', 'Aktivitas'],
  ['berita', 'Berita'],
  ['kalender', 'Kalender'],
  ['komunitas', 'Komunitas'],
  ['apresiasi', 'Apresiasi'],
  ['survei', 'Survei'],
  ['kontak', 'Kontak'],
  ['kebijakan', 'Kebijakan'],
  ['tentang', 'Tentang perusahaan'],
  ['feedback', 'Feedback'],
  ['pengaturan', 'Pengaturan'],
];

export const VIEW_TITLES = Object.fromEntries(ALL_VIEWS);
export const VIEWS = ALL_VIEWS.map(([v]) => v).filter((v) => SHOW_ACTIVITY || v !== 'aktivitas');
export const SHORTCUTS = ['beranda', 'mood-meter', 'ask-tovik', 'berita', 'kalender', 'survei', 'komunitas', 'kontak', 'pengaturan'];

/** View name to its loader (one argument: the item id or null). Each view module registers its own. */
export const VIEW_LOAD = {};

export function registerView(name, loader) {
  VIEW_LOAD[name] = loader;
}
