// Hooks of the preview opened from disk and of the address's query, run last at boot.
import { VIEWS } from './views.js';
import { go } from './router.js';
import { callHook } from './hooks.js';

export function runPreviewHooks() {
  const q = new URLSearchParams(location.search);
  let fromFile = false;
  if (location.protocol === 'file:') {
    const m = /^#([a-z-]+)(?:\?id=(.*))?$/.exec(location.hash);
    if (m && (VIEWS.includes(m[1]) || m[1] === 'curhat-tovik')) {
      fromFile = true;
      callHook('localCheckin', 'semangat');
      let id = m[2] || null;
      try {
        id = id === null ? null : decodeURIComponent(id);
      } catch {
        /* keep the raw id */
      }
      go(m[1], 'replace', id);
    }
  }
  // The camera hook only makes sense when the check-in asks for a selfie at all.
  if (q.get('kamera') === '1' && callHook('selfieEnabled')) callHook('startCamera');
  if (fromFile && q.has('cari')) callHook('openPalette', q.get('cari'));
}
