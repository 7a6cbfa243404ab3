// Loading, empty and error boxes, and the retry that every error box offers.
import { esc } from './text.js';
import { ic } from '../shell/icons.js';
import { errText, dropCache } from '../data/api.js';
import { VIEW_LOAD } from '../shell/views.js';
import { currentView, currentId } from '../shell/router.js';
import { callHook } from '../shell/hooks.js';

const TEXT_LOADING = 'Memuat';
const TEXT_CANNOT_LOAD = 'Belum bisa memuat';
const TEXT_RETRY = 'Coba lagi';

export function loadingBox(rows = 3) {
  const row = '<div class="sk-row"><span class="sk sk-sq"></span><span class="sk-lines"><span class="sk" style="width:55%"></span><span class="sk" style="width:80%"></span></span></div>';
  return `<div class="loading-box" role="status" aria-label="${TEXT_LOADING}">${row.repeat(Math.max(1, rows))}</div>`;
}

function boxOpen(title, text, img, cls) {
  return (
    `<div class="empty-box${cls ? ' ' + cls : ''}"><img src="moods/tovik/${esc(img)}-head.png" alt="" width="72" height="72">` +
    `<b>${esc(title)}</b>${text ? `<p>${esc(text)}</p>` : ''}`
  );
}

export function emptyBox(title, text, img = 'tenang') {
  return boxOpen(title, text, img, '') + '</div>';
}

export function errorBox(err) {
  return (
    boxOpen(TEXT_CANNOT_LOAD, errText(err), 'lelah', 'err') +
    `<button type="button" class="btn" data-retry>${ic('refresh', 16)}<span>${TEXT_RETRY}</span></button></div>`
  );
}

export function retry() {
  dropCache('');
  const load = VIEW_LOAD[currentView];
  if (typeof load === 'function') load(currentId);
  if (currentView === 'beranda') callHook('loadHome');
}

export function initRetry() {
  document.addEventListener('click', (e) => {
    if (e.target instanceof Element && e.target.closest('[data-retry]')) retry();
  });
}
