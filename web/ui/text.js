// Escaping and the small value filters every view uses before anything enters markup.

const ESC = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' };

export function esc(text) {
  if (text === null || text === undefined) return '';
  return String(text).replace(/[&<>"']/g, (c) => ESC[c]);
}

/** A new element; `text` becomes its text content, never markup. */
export function el(tag, cls, text) {
  const e = document.createElement(tag);
  if (cls) e.className = cls;
  if (text !== null && text !== undefined) e.textContent = text;
  return e;
}

export function initials(name) {
  const words = String(name || '').trim().split(/\s+/).filter(Boolean);
  if (!words.length) return '?';
  return words
    .slice(0, 2)
    .map((w) => Array.from(w)[0])
    .join('')
    .toUpperCase();
}

export function plural(n, word) {
  return n + ' ' + word;
}

export function safeUrl(u) {
  const s = String(u ?? '');
  return /^https?:\/\//i.test(s) ? s : '';
}

export function safeColor(c, fallback) {
  return typeof c === 'string' && /^#[0-9a-fA-F]{6}$/.test(c) ? c : fallback;
}

/** A photo address the pages may load: http(s), blob:, or a base64 PNG/JPEG/WebP data URL. */
export function photoUrl(u) {
  if (u === null || u === undefined) return '';
  const s = String(u);
  if (/^https?:\/\//i.test(s)) return s;
  if (/^blob:/i.test(s)) return s;
  if (/^data:image\/(png|jpeg|webp);base64,[A-Za-z0-9+/=\s]*$/i.test(s)) return s;
  return '';
}

export function fmtN(n) {
  const v = Number(n) || 0;
  const sign = v < 0 ? '-' : '';
  const [whole, frac] = String(Math.abs(v)).split('.');
  return sign + whole.replace(/\B(?=(\d{3})+(?!\d))/g, '.') + (frac ? ',' + frac : '');
}

export function rp(n) {
  return 'Rp' + fmtN(n);
}
