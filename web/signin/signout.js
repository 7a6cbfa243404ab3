// Signing out behind a confirmation, and the switch from the employee's portal to the manager console.
import { invoke, webOrigin } from '../data/route.js';
import { api, errText } from '../data/api.js';
import { callHook } from '../shell/hooks.js';
import { esc } from '../ui/text.js';
import { toast } from '../ui/toast.js';
import { clearSessionState } from '../checkin/state.js';
import { forgetDemoRole } from './demo.js';
import { redirectTarget } from './card.js';

const TEXT_TITLE = 'Keluar dari Pelicorva Portal?';
const TEXT_BODY = 'Perekaman aktivitas berhenti dan rekaman hari ini yang belum terkirim dihapus dari laptop ini. Untuk memakai lagi, kamu perlu masuk dengan email dan kata sandimu.';
const TEXT_CANCEL = 'Batal';
const TEXT_YES = 'Keluar';
const TEXT_SWITCH_TO = 'Beralih ke ';
const TEXT_CONSOLE = 'konsol pengelola';
const TEXT_OPEN_CONSOLE = 'Buka konsol ';
const TEXT_MANAGER = 'pengelola';
const TEXT_NO_RELOGIN = ' tanpa masuk ulang';
const CONSOLE_PATH = '/admin/';

export const ROLE_NAME = { superadmin: 'Superadmin', owner: 'Owner', admin: 'Admin HC' };

const $ = (id) => document.getElementById(id);

function drawConfirm() {
  const box = $('logout-confirm');
  if (!box) return;
  box.innerHTML = `<div class="dialog" role="alertdialog" aria-modal="true" aria-labelledby="logout-title" aria-describedby="logout-text">
  <h2 id="logout-title">${esc(TEXT_TITLE)}</h2>
  <p id="logout-text">${esc(TEXT_BODY)}</p>
  <div class="dialog-btns"><button type="button" id="logout-cancel" class="btn">${esc(TEXT_CANCEL)}</button><button type="button" id="logout-yes" class="btn primary danger">${esc(TEXT_YES)}</button></div>
</div>`;
}

function hideConfirm() {
  const box = $('logout-confirm');
  if (box) box.hidden = true;
}

async function signOut() {
  callHook('cameraOff');
  forgetDemoRole();
  clearSessionState();
  if (!invoke) {
    hideConfirm();
    return;
  }
  try {
    await invoke('portal_logout', {});
  } catch (e) {
    hideConfirm();
    toast(errText(e), 'err');
    return;
  }
  location.reload();
}

export function applySwitchAdmin(sw) {
  const btn = $('switch-admin');
  if (!btn) return;
  const show = !!sw && webOrigin && !!window.PortalWeb;
  btn.hidden = !show;
  if (!show) return;
  const role = sw && typeof sw === 'object' && Object.prototype.hasOwnProperty.call(ROLE_NAME, sw.role) ? ROLE_NAME[sw.role] : null;
  const label = TEXT_SWITCH_TO + (role || TEXT_CONSOLE);
  const t = btn.querySelector('.nav-t');
  if (t) t.textContent = label;
  btn.setAttribute('aria-label', label);
  btn.title = TEXT_OPEN_CONSOLE + (role || TEXT_MANAGER) + TEXT_NO_RELOGIN;
}

async function switchToConsole() {
  const btn = $('switch-admin');
  btn.disabled = true;
  try {
    const reply = await api('POST', '/me/switch-admin');
    location.assign(redirectTarget(reply && reply.redirect) || CONSOLE_PATH);
  } catch (e) {
    btn.disabled = false;
    toast(errText(e), 'err');
  }
}

export function initSignout() {
  drawConfirm();
  $('logout')?.addEventListener('click', () => {
    const box = $('logout-confirm');
    if (!box) return;
    box.hidden = false;
    $('logout-cancel')?.focus();
  });
  $('logout-cancel')?.addEventListener('click', hideConfirm);
  $('logout-yes')?.addEventListener('click', signOut);
  $('logout-confirm')?.addEventListener('mousedown', (e) => {
    if (e.target === e.currentTarget) hideConfirm();
  });
  document.addEventListener('keydown', (e) => {
    if (e.key === 'Escape' && !$('logout-confirm')?.hidden) hideConfirm();
  });
  $('switch-admin')?.addEventListener('click', switchToConsole);
}
