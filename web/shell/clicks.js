// Page-wide click routing by attribute, and the page's own context menu.
import { go } from './router.js';

export function initClicks() {
  document.addEventListener('click', (e) => {
    const t = e.target instanceof Element ? e.target.closest('[data-go]') : null;
    if (!t || t.disabled || t.getAttribute('aria-disabled') === 'true') return;
    if (t.tagName === 'A') e.preventDefault();
    go(t.getAttribute('data-go'), undefined, t.getAttribute('data-id'));
  });
  document.addEventListener('contextmenu', (e) => {
    const t = e.target instanceof Element ? e.target.closest('input, textarea') : null;
    if (!t) e.preventDefault();
  });
}
