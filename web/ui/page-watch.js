// Keeps a long-open web page current: when the served files change, reload a hidden tab or offer a reload.
import { ic } from '../shell/icons.js';
import { el } from './text.js';

const TEXT_UPDATED = 'Portal sudah diperbarui.';
const TEXT_RELOAD = 'Muat ulang';
const WATCHED = ['/app/app.js', '/app/app.css', '/app/bridge.js', '/app/'];
const EVERY_MS = 300000;

let bootStamp = null;
let pending = false;

async function stampOf(path) {
  try {
    const res = await fetch(path, { method: 'HEAD', cache: 'no-store', credentials: 'same-origin' });
    if (res.status < 200 || res.status > 299) return '';
    return res.headers.get('last-modified') || res.headers.get('etag') || '';
  } catch {
    return '';
  }
}

/** Someone is typing: a visible, writable text field holds non-blank text. */
export function typing() {
  for (const f of document.querySelectorAll('textarea, input')) {
    const type = (f.getAttribute('type') || 'text').toLowerCase();
    if (f.tagName === 'INPUT' && type !== 'text') continue;
    if (f.readOnly || !f.value.trim()) continue;
    if (f.offsetParent !== null || f.getClientRects().length) return true;
  }
  return false;
}

/** The update bar, created at the end of the body on first use. */
export function updateBar() {
  let bar = document.getElementById('update-bar');
  if (!bar) {
    bar = el('div', 'update-bar');
    bar.id = 'update-bar';
    bar.setAttribute('role', 'status');
    document.body.append(bar);
  }
  bar.hidden = false;
  return bar;
}

function offer() {
  if (document.hidden && !typing()) {
    location.reload();
    return;
  }
  const existing = document.getElementById('update-bar');
  if (existing && !existing.hidden) return;
  const bar = updateBar();
  bar.innerHTML = ic('refresh', 16);
  const btn = el('button', 'btn primary', TEXT_RELOAD);
  btn.type = 'button';
  btn.addEventListener('click', () => location.reload());
  bar.append(el('span', null, TEXT_UPDATED), btn);
}

export async function checkForUpdate() {
  if (pending) {
    if (document.hidden && !typing()) location.reload();
    return;
  }
  const parts = await Promise.all(WATCHED.map(stampOf));
  if (parts.every((p) => p === '')) return;
  const stamp = parts.join('|');
  if (bootStamp === null) {
    bootStamp = stamp;
    return;
  }
  if (stamp !== bootStamp) {
    pending = true;
    offer();
  }
}

export function startPageWatch() {
  if (typeof fetch !== 'function') return;
  checkForUpdate();
  setInterval(checkForUpdate, EVERY_MS);
  document.addEventListener('visibilitychange', checkForUpdate);
  window.addEventListener('online', checkForUpdate);
}
