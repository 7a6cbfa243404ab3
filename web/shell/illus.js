// Badge illustrations: duotone drawings on a 32-unit square, main shapes in --c, a dark shade and white highlights.
import { esc, photoUrl, safeColor } from '../ui/text.js';

const SH = 'fill="#000" fill-opacity=".11"';
const HI = 'fill="#fff"';
const C = 'fill="var(--c)"';

export const ILLUS = {
  star: `<path ${C} d="M16 3l4 8 9 1.3-6.5 6.3 1.5 9L16 23.4 8 27.6l1.5-9L3 12.3l9-1.3z"/><path ${SH} d="M16 23.4L8 27.6l1.5-9L16 16z"/><circle ${HI} cx="13" cy="11" r="1.6"/>`,
  sparkle: `<path ${C} d="M16 2l3 10 10 4-10 4-3 10-3-10-10-4 10-4z"/><path ${SH} d="M16 16l-3 14-3-10z"/><circle ${HI} cx="14.5" cy="12" r="1.4"/>`,
  gift: `<rect ${C} x="5" y="13" width="22" height="15" rx="2"/><rect ${C} x="3" y="9" width="26" height="6" rx="1.5"/><path ${SH} d="M5 15h22v3H5z"/><path ${HI} d="M14.5 9h3v19h-3z"/><path ${C} d="M16 9c-4-6-9-4-7-1s7 1 7 1c4-6 9-4 7-1s-7 1-7 1z"/>`,
  trophy: `<path ${C} d="M9 4h14v7a7 7 0 01-14 0z"/><path ${C} d="M13 18h6v4h-6zM10 24h12v4H10z"/><path ${SH} d="M16 4h7v7a7 7 0 01-7 7z"/><path fill="none" stroke="var(--c)" stroke-width="2" d="M9 6H5c0 5 2 7 5 7M23 6h4c0 5-2 7-5 7"/><rect ${HI} x="12" y="6" width="2" height="6" rx="1"/>`,
  medal: `<path ${SH} d="M10 2h5l3 10h-5zM22 2h-5l-3 10h5z"/><circle ${C} cx="16" cy="20" r="9"/><circle ${SH} cx="16" cy="20" r="6"/><circle ${HI} cx="13" cy="17" r="1.6"/>`,
  handshake: `<path ${C} d="M2 12l7-4 7 4 7-4 7 4v6l-9 8-5-3-5 3-9-8z"/><path ${SH} d="M16 12l-5 6 5 5 5-5z"/><circle ${HI} cx="9" cy="12" r="1.4"/>`,
  bolt: `<path ${C} d="M19 2L6 18h8l-2 12 14-17h-8z"/><path ${SH} d="M14 18h-2l-2 12 6-8z"/><circle ${HI} cx="15" cy="9" r="1.4"/>`,
  rocket: `<path ${C} d="M16 2c6 4 7 11 5 18h-10C9 13 10 6 16 2z"/><path ${C} d="M11 16l-5 6 5-1zM21 16l5 6-5-1z"/><path ${SH} d="M16 2c6 4 7 11 5 18h-5z"/><circle ${HI} cx="16" cy="11" r="2.5"/><path fill="#F2A93B" d="M13 21h6l-3 8z"/>`,
  cake: `<rect ${C} x="5" y="14" width="22" height="13" rx="2"/><path ${SH} d="M5 20c4 2 7-2 11 0s7-2 11 0v2H5z"/><rect ${C} x="15" y="7" width="2" height="6"/><path fill="#F2A93B" d="M16 2c2 2 2 4 0 5-2-1-2-3 0-5z"/><rect ${HI} x="8" y="16" width="3" height="2" rx="1"/>`,
  tools: `<path ${C} d="M5 24l11-11 3 3L8 27z"/><path ${C} d="M20 4a6 6 0 00-5 8l3 3a6 6 0 008-5l-3 2-3-3z"/><path ${SH} d="M8 27l-3-3 4-4 3 3z"/><circle ${HI} cx="21" cy="9" r="1.3"/>`,
  plane: `<path ${C} d="M30 14l-12-1-6-10h-3l3 10-6 .5-3-3H1l2 5.5-2 5.5h2l3-3 6 .5-3 10h3l6-10 12-1c2 0 2-4 0-4z"/><path ${SH} d="M12 19l-3 10h3l6-10z"/><circle ${HI} cx="24" cy="15" r="1.2"/>`,
  pilot: `<circle ${C} cx="16" cy="12" r="7"/><path ${C} d="M4 30c0-7 5-11 12-11s12 4 12 11z"/><path ${SH} d="M8 10h16v3H8z"/><rect ${HI} x="10" y="10" width="4" height="2" rx="1"/><rect ${HI} x="18" y="10" width="4" height="2" rx="1"/>`,
  heart: `<path ${C} d="M16 28S3 20 3 11a6.5 6.5 0 0113-2 6.5 6.5 0 0113 2c0 9-13 17-13 17z"/><path ${SH} d="M16 28c3-3 10-9 10-16l3-1c0 9-13 17-13 17z"/><circle ${HI} cx="9.5" cy="10" r="1.8"/>`,
  coffee: `<path ${C} d="M5 11h18v9a8 8 0 01-8 8h-2a8 8 0 01-8-8z"/><path fill="none" stroke="var(--c)" stroke-width="2.5" d="M23 14h2a3 3 0 010 6h-2"/><path ${SH} d="M15 11h8v9a8 8 0 01-8 8z"/><path fill="none" stroke="#000" stroke-opacity=".11" stroke-width="1.5" d="M11 3c-2 2 2 3 0 5M16 3c-2 2 2 3 0 5"/><rect ${HI} x="8" y="14" width="2" height="6" rx="1"/>`,
  bento: `<rect ${C} x="3" y="8" width="26" height="18" rx="3"/><path ${SH} d="M16 8h13v18H16z"/><circle ${HI} cx="9.5" cy="17" r="4"/><rect ${HI} x="19" y="12" width="7" height="3" rx="1.5"/><rect ${HI} x="19" y="19" width="7" height="3" rx="1.5"/>`,
  bag: `<path ${C} d="M6 11h20l-2 17H8z"/><path fill="none" stroke="var(--c)" stroke-width="2.5" d="M11 11V8a5 5 0 0110 0v3"/><path ${SH} d="M16 11h10l-2 17h-8z"/><rect ${HI} x="10" y="14" width="2" height="7" rx="1"/>`,
  beach: `<path ${SH} d="M2 26c5-3 10-3 14 0s9 3 14 0v4H2z"/><path ${C} d="M15 28l2-14h2l-1 14z"/><path ${C} d="M18 14c-6-6-12-3-13 1 4-3 9-2 13-1zM18 14c4-7 10-6 11-2-4-2-8-1-11 2zM18 14c-2-6 1-10 4-11-1 4-2 7-4 11z"/><circle ${HI} cx="12" cy="9" r="1.3"/>`,
  ticket: `<path ${C} d="M3 9h26v5a2.5 2.5 0 000 5v5H3v-5a2.5 2.5 0 000-5z"/><path ${SH} d="M20 9h9v5a2.5 2.5 0 000 5v5h-9z"/><path fill="none" stroke="#fff" stroke-width="1.5" stroke-dasharray="2 2" d="M20 10v13"/><rect ${HI} x="7" y="13" width="9" height="2" rx="1"/>`,
};

const groups = {
  star: ['⭐'],
  sparkle: ['🌟', '✨'],
  gift: ['🎁'],
  trophy: ['🏆'],
  medal: ['🥇', '🥈', '🥉', '🏅', '🎖️', '🎖'],
  handshake: ['🤝'],
  bolt: ['⚡'],
  rocket: ['🚀'],
  cake: ['🎂'],
  tools: ['🛠️', '🛠', '🔧'],
  plane: ['✈️', '✈'],
  pilot: ['🧑‍✈️'],
  heart: ['❤️', '💖', '💛'],
  coffee: ['☕'],
  bento: ['🍱', '🍔'],
  bag: ['🎒', '👜'],
  beach: ['🌴', '🏖️'],
  ticket: ['🎟️', '🎫'],
};

/** Emoji stored in badge and reward data, mapped to a drawing. */
export const ILLUS_OF = Object.fromEntries(Object.entries(groups).flatMap(([key, list]) => list.map((e) => [e, key])));

export const MEDAL_C = { '🥇': '#E3A51D', '🥈': '#9AA3AE', '🥉': '#C27A45' };

// Colours reach this style attribute from badge and reward data: only "#RRGGBB" or a page colour token.
function illusColor(color) {
  if (typeof color === 'string' && /^var\(--[a-z0-9-]+\)$/.test(color)) return color;
  return safeColor(color, '#0B8537');
}

export function illus(key, color = '#0B8537', cls = '') {
  const k = Object.prototype.hasOwnProperty.call(ILLUS, key) ? key : 'medal';
  return `<span class="ill${cls ? ' ' + esc(cls) : ''}" style="--c:${esc(illusColor(color))}"><svg viewBox="0 0 32 32" width="1em" height="1em" aria-hidden="true">${ILLUS[k]}</svg></span>`;
}

export function emojiIllus(emoji, color, cls) {
  const key = ILLUS_OF[emoji] || 'medal';
  return illus(key, MEDAL_C[emoji] || color, cls);
}

export function badgeIc(badge) {
  const b = badge || {};
  const url = typeof b.image_url === 'string' && /^https?:/.test(b.image_url) ? photoUrl(b.image_url) : '';
  if (url) return `<img class="bdg-img" src="${esc(url)}" alt="" loading="lazy">`;
  return emojiIllus(b.emoji || '⭐', safeColor(b.color, '#0B8537'));
}
