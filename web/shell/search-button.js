// The title bar's search button opens the search palette; while the check-in card is up it only nudges
// the card, as Ctrl+K does.
import { callHook } from './hooks.js';

export function initSearchButton({ signinShown, checkinShown }) {
  document.getElementById('search-open')?.addEventListener('click', () => {
    if (signinShown()) return;
    callHook(checkinShown() ? 'nudgeCheckin' : 'openPalette');
  });
}
