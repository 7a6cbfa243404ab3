// The signed-in employee's token in the browser, and every change of it.
import { local } from '../shared/storage.js';
import { hostApi } from '../shared/runmode.js';

const TOKEN_KEY = 'portal-token';
const DATA_CACHE = 'portal-data';

export function readToken() {
  return local.get(TOKEN_KEY) || null;
}

/** Tells the desktop program which account this page uses; its failure never matters to the page. */
export function handOver(token) {
  const host = hostApi();
  if (!host) return;
  try {
    Promise.resolve(host.invoke('desktop_session', { apiBase: location.origin, token: token || null })).catch(() => {});
  } catch {
    /* the hand-over is best effort */
  }
}

/**
 * Records a new account (or none). `handOverNone` says whether clearing the token also clears the
 * desktop program's connection: only an explicit sign-out does that, so an expired web session does
 * not wipe the desktop's own sign-in and today's activity record.
 */
export function storeToken(token, { handOverNone = false } = {}) {
  if (token) local.set(TOKEN_KEY, token);
  else local.remove(TOKEN_KEY);
  if (token || handOverNone) handOver(token);
  try {
    if (globalThis.caches) globalThis.caches.delete(DATA_CACHE).catch(() => {});
  } catch {
    /* no Cache Storage here */
  }
}
