// The web bridge's one request function: a path on the page's own origin, JSON in and out.
import { readToken } from './token.js';

export const TEXT_UNREACHABLE = 'Server kantor tidak bisa dihubungi.';
const TEXT_SESSION_ENDED = 'Sesi berakhir. Silakan masuk lagi.';
const TEXT_REFUSED_OPEN = 'Server menolak permintaan (';

/** A failure of the web bridge: its text is its message, `status` the HTTP status (0 without an answer). */
export class BridgeError extends Error {
  constructor(message, status) {
    super(message);
    this.status = status;
  }
  toString() {
    return this.message;
  }
}

/** The text for a failed answer: the server's own words win, then the generic texts. */
export function failureText(body, status) {
  const e = body && typeof body === 'object' ? body.error : undefined;
  if (e && typeof e === 'object' && typeof e.message === 'string' && e.message !== '') return e.message;
  if (typeof e === 'string') return e;
  if (status === 401) return TEXT_SESSION_ENDED;
  return TEXT_REFUSED_OPEN + status + ').';
}

export async function request(method, path, body, withToken = true) {
  const headers = {};
  if (body !== undefined) headers['Content-Type'] = 'application/json';
  if (withToken) headers.Authorization = 'Bearer ' + (readToken() || '');
  let res;
  try {
    res = await fetch(location.origin + path, {
      method,
      headers,
      body: body === undefined ? undefined : JSON.stringify(body),
      credentials: 'same-origin',
      cache: 'no-store',
    });
  } catch {
    throw new BridgeError(TEXT_UNREACHABLE, 0);
  }
  let data = null;
  try {
    const text = await res.text();
    data = text ? JSON.parse(text) : null;
  } catch {
    data = null;
  }
  if (res.status >= 200 && res.status <= 299) return data;
  throw new BridgeError(failureText(data, res.status), res.status);
}
