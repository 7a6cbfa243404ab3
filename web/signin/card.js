// The sign-in card: e-mail and password (with the server address in the built-in copy), single sign-on
// in the web version, and the demo roles.
import { invoke } from '../data/route.js';
import { webOrigin } from '../data/route.js';
import { WEB_ROUTES, APP_BASE } from '../shell/router.js';
import { ic } from '../shell/icons.js';
import { esc, safeUrl } from '../ui/text.js';
import { errText } from '../data/api.js';
import { callHook } from '../shell/hooks.js';
import { clearSessionState } from '../checkin/state.js';
import { demoRole, storeDemoRole, applyDemoRole } from './demo.js';

const TEXT_LEAD = 'Masuk dengan akun Pelicorva, atau email dan kata sandi portal.';
const TEXT_SSO = 'Masuk dengan SSO Pelicorva';
const TEXT_SSO_SUB = 'Satu akun untuk semua aplikasi';
const TEXT_SSO_SOON = 'Segera aktif';
const TEXT_SSO_NOT_READY = 'Login SSO Pelicorva untuk portal ini sedang disiapkan. Untuk sementara masuk dengan email dan kata sandi.';
const TEXT_SSO_OPENING = 'Membuka SSO Pelicorva…';
const TEXT_OR = 'atau masuk dengan email';
const TEXT_EMAIL = 'Email';
const TEXT_EMAIL_PLACEHOLDER = 'nama@pelicorva.id';
const TEXT_PASSWORD = 'Kata sandi';
const TEXT_PASSWORD_PLACEHOLDER = 'Kata sandimu';
const TEXT_SHOW_PASSWORD = 'Tampilkan kata sandi';
const TEXT_HIDE_PASSWORD = 'Sembunyikan kata sandi';
const TEXT_SERVER = 'Alamat server';
const DEFAULT_SERVER = 'http://127.0.0.1:8787';
const TEXT_SEND = 'Masuk';
const TEXT_CHECKING = 'Memeriksa…';
const TEXT_TO_CONSOLE = 'Membuka konsol pengelola…';
const TEXT_DEMO = 'Atau coba dulu tanpa masuk (data contoh, tidak tersimpan):';
const TEXT_DEMO_EMPLOYEE = 'Demo karyawan';
const TEXT_DEMO_ADMIN = 'Demo admin';
const TEXT_DEMO_NOTE = 'Admin bisa mengelola berita dan kalender.';
const TEXT_SEARCH_SIGNED_OUT = 'Cari di Pelicorva Portal';

const $ = (id) => document.getElementById(id);

let ssoEnabled = false;

/**
 * A redirect the server sends the page to: resolved against the page's own address, and only ever an
 * http(s) address, so a reply cannot make the page run a script address. The page's address is the base
 * rather than its origin: the built-in copy's custom scheme may have an opaque origin ("null"), which is
 * no valid base and would drop every redirect there.
 */
export function redirectTarget(value) {
  if (typeof value !== 'string' || !value) return '';
  try {
    return safeUrl(new URL(value, location.href).href);
  } catch {
    return '';
  }
}

export function drawSignin() {
  const box = $('signin');
  if (!box) return;
  box.setAttribute('aria-labelledby', 'signin-lead');
  box.innerHTML = `<div class="signin-card">
  <span class="signin-logo"><img class="logo-light" src="brand/intranet-logo.png" alt="Pelicorva Portal" height="40"><img class="logo-dark" src="brand/intranet-logo-dark.png" alt="Pelicorva Portal" height="40"></span>
  <p id="signin-lead" class="sr-only">${esc(TEXT_LEAD)}</p>
  <button type="button" id="signin-sso" class="signin-sso soon" hidden><img src="brand/pelicorva-mark.webp" alt="" width="28" height="28"><span class="signin-sso-t"><b>${esc(TEXT_SSO)}</b><span id="signin-sso-sub">${esc(TEXT_SSO_SUB)}</span></span>${ic('arrow', 18)}</button>
  <div id="signin-or" class="signin-or" hidden><span>${esc(TEXT_OR)}</span></div>
  <form id="signin-form" class="signin-form">
    <label for="signin-email">${esc(TEXT_EMAIL)}</label>
    <input id="signin-email" type="email" required autocomplete="username" placeholder="${esc(TEXT_EMAIL_PLACEHOLDER)}">
    <label for="signin-password">${esc(TEXT_PASSWORD)}</label>
    <span class="signin-pw"><input id="signin-password" type="password" required autocomplete="current-password" placeholder="${esc(TEXT_PASSWORD_PLACEHOLDER)}"><button type="button" id="signin-eye" class="signin-eye" aria-pressed="false" aria-label="${esc(TEXT_SHOW_PASSWORD)}" title="${esc(TEXT_SHOW_PASSWORD)}">${ic('eye', 18)}</button></span>
    <details class="signin-server"><summary>${esc(TEXT_SERVER)}</summary><input id="signin-api" type="url" value="${esc(DEFAULT_SERVER)}" aria-label="${esc(TEXT_SERVER)}"></details>
    <button type="submit" id="signin-send" class="btn primary signin-send">${esc(TEXT_SEND)}</button>
    <p id="signin-error" class="signin-error" role="alert"></p>
  </form>
  <div id="signin-demo-box" class="signin-demo" hidden>
    <p>${esc(TEXT_DEMO)}</p>
    <div class="signin-demo-btns"><button type="button" class="btn" data-demo="karyawan">${esc(TEXT_DEMO_EMPLOYEE)}</button><button type="button" class="btn" data-demo="admin">${esc(TEXT_DEMO_ADMIN)}</button></div>
    <p class="muted">${esc(TEXT_DEMO_NOTE)}</p>
  </div>
</div>`;
}

function showError(text) {
  const e = $('signin-error');
  if (e) e.textContent = text || '';
}

function setUpSso() {
  const sso = window.PORTAL_SSO;
  if (!sso) return;
  const pending = sso.error();
  if (pending) showError(pending);
  const btn = $('signin-sso');
  btn.hidden = false;
  $('signin-or').hidden = false;
  $('signin-lead').textContent = TEXT_LEAD;
  Promise.resolve()
    .then(() => sso.config())
    .then((c) => {
      ssoEnabled = !!(c && c.enabled === true);
      btn.classList.toggle('soon', !ssoEnabled);
      $('signin-sso-sub').textContent = ssoEnabled ? TEXT_SSO_SUB : TEXT_SSO_SOON;
    })
    .catch(() => {});
  btn.addEventListener('click', () => {
    if (!ssoEnabled) {
      showError(TEXT_SSO_NOT_READY);
      return;
    }
    btn.disabled = true;
    $('signin-sso-sub').textContent = TEXT_SSO_OPENING;
    sso.start();
  });
}

export function showSignin() {
  setUpSso();
  $('signin-demo-box').hidden = !new URLSearchParams(location.search).has('demo');
  if (demoRole()) {
    callHook('restoreLocalCheckin');
    applyDemoRole();
  } else {
    $('signin').hidden = false;
  }
  // The native sign-in needs the server's address; the web version signs in on its own server.
  const server = document.querySelector('#signin .signin-server');
  if (server) server.hidden = webOrigin || !!window.PortalWeb;
  $('nav-rec')?.classList.add('off');
  const grow = document.querySelector('#search-open .grow');
  if (grow) grow.textContent = TEXT_SEARCH_SIGNED_OUT;
}

/** Starts the page over for the new account, on the home view. */
export function startOver() {
  if (WEB_ROUTES) location.replace(APP_BASE + location.search);
  else location.reload();
}

async function signIn(e) {
  e.preventDefault();
  const send = $('signin-send');
  send.disabled = true;
  send.textContent = TEXT_CHECKING;
  showError('');
  try {
    const reply = await invoke('portal_login', { apiBase: $('signin-api').value, email: $('signin-email').value, password: $('signin-password').value });
    const target = reply && reply.kind === 'manager' ? redirectTarget(reply.redirect) : '';
    if (target) {
      // A manager account signs in to the manager website instead of the portal.
      send.textContent = TEXT_TO_CONSOLE;
      location.assign(target);
      return;
    }
    clearSessionState();
    startOver();
  } catch (err) {
    send.disabled = false;
    send.textContent = TEXT_SEND;
    showError(errText(err));
  }
}

function toggleEye() {
  const field = $('signin-password');
  const btn = $('signin-eye');
  const visible = field.type === 'password';
  field.type = visible ? 'text' : 'password';
  btn.innerHTML = ic(visible ? 'eyeoff' : 'eye', 18);
  btn.setAttribute('aria-pressed', String(visible));
  const label = visible ? TEXT_HIDE_PASSWORD : TEXT_SHOW_PASSWORD;
  btn.setAttribute('aria-label', label);
  btn.title = label;
  field.focus();
}

export function initSignin() {
  drawSignin();
  $('signin-form')?.addEventListener('submit', (e) => {
    if (!invoke) {
      e.preventDefault();
      return;
    }
    signIn(e);
  });
  $('signin-eye')?.addEventListener('click', toggleEye);
  document.addEventListener('click', (e) => {
    const b = e.target instanceof Element ? e.target.closest('[data-demo]') : null;
    if (!b) return;
    storeDemoRole(b.getAttribute('data-demo'));
    $('signin').hidden = true;
    applyDemoRole();
  });
}
