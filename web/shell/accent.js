// The accent colour swatches of the settings.
import { local } from '../shared/storage.js';
import { safeColor } from '../ui/text.js';

export function applyAccent(hex) {
  document.documentElement.style.setProperty('--accent', hex);
  for (const s of document.querySelectorAll('.swatch')) {
    s.setAttribute('aria-pressed', s.getAttribute('data-hex') === hex ? 'true' : 'false');
  }
}

export function initAccent() {
  document.addEventListener('click', (e) => {
    const s = e.target instanceof Element ? e.target.closest('.swatch[data-hex]') : null;
    if (!s) return;
    const hex = safeColor(s.getAttribute('data-hex'), null);
    if (!hex) return;
    applyAccent(hex);
    local.set('varir-accent', hex);
  });
}

export function applyStoredAccent() {
  const hex = safeColor(local.get('varir-accent'), null);
  if (hex) applyAccent(hex);
}
