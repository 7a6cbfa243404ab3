// The five moods with their labels and colours, the emoji styles of the mood pictures, and the picture addresses.
import { MOODS as MOOD_KEYS, MOOD_WORDS } from '../shell/moods.js';
import { local } from '../shared/storage.js';
import { esc } from '../ui/text.js';

/** Least to most comfortable; ties in the Mood Meter go to the earlier one. */
export const MOOD_ORDER = MOOD_KEYS;

const LOOK = {
  tegang: ['Tegang', '#FF6B57'],
  lelah: ['Lelah', '#9A8CF5'],
  biasa: ['Biasa', '#6EC1FF'],
  tenang: ['Tenang', '#3FD68C'],
  semangat: ['Semangat', '#FFC93C'],
};

export const MOODS = MOOD_ORDER.map((key) => ({ key, label: LOOK[key][0], color: LOOK[key][1], words: MOOD_WORDS[key] }));
const BY_KEY = Object.fromEntries(MOODS.map((m) => [m.key, m]));

/** The mood record of a key, or null for anything that is not one of the five. */
export function moodOf(key) {
  return typeof key === 'string' && Object.prototype.hasOwnProperty.call(BY_KEY, key) ? BY_KEY[key] : null;
}

export const STYLES = [
  ['tovik', 'Tovik'],
  ['tunas', 'Tunas'],
  ['bulat', 'Bulat'],
  ['kucing', 'Kucing'],
  ['cuaca', 'Cuaca'],
  ['robot', 'Robot'],
];
const STYLE_IDS = STYLES.map(([id]) => id);
// The mascot style is rendered art (PNG with a head crop); the others are drawings.
const RASTER = new Set(['tovik']);
const STYLE_KEY = 'varir-emoji';

let emojiStyle = (() => {
  const s = local.get(STYLE_KEY);
  return STYLE_IDS.includes(s) ? s : 'tovik';
})();

export function currentStyle() {
  return emojiStyle;
}

/** Stores a style; anything that is not one of the six is ignored. */
export function storeStyle(style) {
  if (!STYLE_IDS.includes(style)) return false;
  emojiStyle = style;
  local.set(STYLE_KEY, style);
  return true;
}

export function faceSrc(key, style, small) {
  const s = style || emojiStyle;
  const raster = RASTER.has(s);
  return 'moods/' + s + '/' + key + (raster && small ? '-head' : '') + '.' + (raster ? 'png' : 'svg');
}

export function face(key, size, style, head) {
  const n = Number(size) || 40;
  const src = faceSrc(key, style, !!head || n <= 40);
  return `<img class="mood-face" src="${esc(src)}" width="${n}" height="${n}" alt="" draggable="false">`;
}
