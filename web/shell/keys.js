// Keyboard: Ctrl+K search, Ctrl+1..9 view shortcuts, Escape for the drawer; the side menu's hints.
import { SHORTCUTS } from './views.js';
import { go } from './router.js';
import { setDrawer } from './drawer.js';
import { callHook } from './hooks.js';

export const IS_MAC = (() => {
  const nav = globalThis.navigator || {};
  return /mac/i.test(nav.platform || nav.userAgent || '');
})();

export function initKeys({ checkinShown }) {
  document.addEventListener('keydown', (e) => {
    const mod = e.ctrlKey || (IS_MAC && e.metaKey);
    if (mod && !e.altKey && !e.shiftKey) {
      if (e.key === 'k' || e.key === 'K') {
        e.preventDefault();
        callHook(checkinShown() ? 'nudgeCheckin' : 'openPalette');
        return;
      }
      if (/^[1-9]$/.test(e.key) && !checkinShown()) {
        e.preventDefault();
        go(SHORTCUTS[Number(e.key) - 1]);
        return;
      }
    }
    if (e.key === 'Escape' && document.body.classList.contains('nav-open')) {
      setDrawer(false);
      document.getElementById('nav-toggle')?.focus();
    }
  });
}

/** Accessible names and tooltips of the side menu; the shortcut keys written the Mac way there. */
export function labelMenu(mac) {
  for (const nav of document.querySelectorAll('#sidebar .nav')) {
    const label = nav.querySelector('.nav-t');
    if (!label) continue;
    const text = label.textContent.trim();
    const pos = SHORTCUTS.indexOf(nav.getAttribute('data-go'));
    nav.setAttribute('aria-label', text);
    if (!nav.title) nav.title = pos >= 0 ? text + ' (Ctrl+' + (pos + 1) + ')' : text;
  }
  if (mac) {
    for (const k of document.querySelectorAll('.kbd')) k.textContent = k.textContent.replace(/^Ctrl\s*/, '⌘');
  }
}
