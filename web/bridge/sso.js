// Single sign-on for the web version: start, the return through the address fragment, the code exchange.
// A returning code is exchanged only when it comes back to the tab that started the sign-on: start()
// keeps a random nonce in this tab and puts it into the return address.
import { request } from './request.js';
import { storeToken } from './token.js';
import { session } from '../shared/storage.js';

const TEXT_SSO_FAILED = 'Login SSO gagal.';
const NONCE_KEY = 'portal-sso-nonce';
const NONCE_PARAM = 'sso_nonce';

const CODE_RE = /(?:^#|&)sso=([A-Za-z0-9_-]{10,200})(?=&|$)/;
const ERROR_RE = /(?:^#|&)sso_error=([^&]*)/;

let pendingExchange = null;
let pendingError = null;

function randomNonce() {
  const bytes = new Uint8Array(16);
  crypto.getRandomValues(bytes);
  return Array.from(bytes, (b) => b.toString(16).padStart(2, '0')).join('');
}

function decodeError(raw) {
  try {
    return decodeURIComponent(raw.replace(/\+/g, ' '));
  } catch {
    return TEXT_SSO_FAILED;
  }
}

/** The query without our nonce parameter, with its "?" (or empty). */
function queryWithout(search, name) {
  const parts = search.replace(/^\?/, '').split('&').filter((p) => p && !p.startsWith(name + '='));
  return parts.length ? '?' + parts.join('&') : '';
}

/** Reads a sign-on return from the address; call once when the bridge starts. */
export function readReturn() {
  const hash = location.hash;
  const code = CODE_RE.exec(hash);
  const err = ERROR_RE.exec(hash);
  if (!code && !err) return;
  const nonce = new URLSearchParams(location.search).get(NONCE_PARAM);
  const expected = session.get(NONCE_KEY);
  session.remove(NONCE_KEY);
  try {
    history.replaceState(history.state, '', location.pathname + queryWithout(location.search, NONCE_PARAM));
  } catch {
    /* the address stays as it is */
  }
  if (err) pendingError = decodeError(err[1]);
  if (code && expected && nonce === expected) {
    pendingExchange = request('POST', '/api/employee/sso/exchange', { code: code[1] }, false)
      .then((reply) => storeToken(reply && reply.token))
      .catch((e) => {
        pendingError = e && e.message ? e.message : String(e);
      });
  }
}

/** The exchange still running, or null. */
export function exchangePending() {
  return pendingExchange;
}

/** Waits for a running exchange once; later calls do not wait. */
export async function settleExchange() {
  const p = pendingExchange;
  pendingExchange = null;
  if (p) await p;
}

export const PORTAL_SSO = {
  error() {
    const e = pendingError;
    pendingError = null;
    return e;
  },
  config() {
    return request('GET', '/api/employee/sso/config', undefined, false);
  },
  start() {
    const nonce = randomNonce();
    session.set(NONCE_KEY, nonce);
    const q = queryWithout(location.search, NONCE_PARAM);
    const back = location.pathname + (q ? q + '&' : '?') + NONCE_PARAM + '=' + nonce;
    location.assign('/api/employee/sso/start?return=' + encodeURIComponent(back));
  },
};
