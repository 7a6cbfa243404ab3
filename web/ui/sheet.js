// The detail sheet.
import { askOpen } from './ask.js';

export function openSheet(html) {
  const sheet = document.getElementById('sheet');
  if (!sheet) return;
  document.getElementById('sheet-body').innerHTML = html;
  sheet.hidden = false;
  document.getElementById('sheet-close').focus();
}

export function closeSheet() {
  const sheet = document.getElementById('sheet');
  if (sheet) sheet.hidden = true;
}

export function initSheet() {
  const sheet = document.getElementById('sheet');
  if (!sheet) return;
  document.getElementById('sheet-close').addEventListener('click', closeSheet);
  sheet.addEventListener('mousedown', (e) => {
    if (e.target === sheet) closeSheet();
  });
  document.addEventListener('keydown', (e) => {
    if (e.key === 'Escape' && !sheet.hidden && !askOpen()) closeSheet();
  });
}
