// The sample layer: in demo mode `api` answers from here, in the employee API's shapes, after a short delay.
// Each area under sample/areas/ adds its part of SAMPLE and its routes; the first route that matches answers.
import { session } from '../shared/storage.js';
import { ymd } from '../ui/dates.js';

const TEXT_NOT_FOUND = 'Tidak ditemukan.';
const TEXT_NO_SAMPLE = 'Data contoh untuk {} belum ada.';

/** The sample store, filled by the area modules when the page loads. */
export const SAMPLE = {};

/** What the demo did in this page that the samples reflect (the check-in is set by the check-in area). */
export const demoState = { checkin: null };

/** The local date n days from today, "YYYY-MM-DD". */
export function dayFrom(n) {
  const d = new Date();
  d.setHours(12, 0, 0, 0);
  d.setDate(d.getDate() + n);
  return ymd(d);
}

/** The time h hours ago, as ISO text. */
export function hoursAgo(h) {
  return new Date(Date.now() - h * 3600000).toISOString();
}

export class SampleRefusal extends Error {}

/** Throws the layer's refusal text; the view shows it as the request's failure. */
export function refuse(text) {
  throw new SampleRefusal(text);
}

export function findById(list, id, text = TEXT_NOT_FOUND) {
  const hit = (list || []).find((x) => String(x.id) === String(id));
  if (!hit) refuse(text);
  return hit;
}

const routes = []; // {order, seq, methods, parts, run}
let seq = 0;

/**
 * Adds routes: `order` places them among the other areas' (lower first); each row is
 * [methods ("GET", "GET PATCH" or "*"), pattern ("/news/:id", "/google/*"), run({method, path, query, params, body})].
 */
export function addRoutes(order, rows) {
  for (const [methods, pattern, run] of rows) {
    routes.push({ order, seq: seq++, methods: methods === '*' ? null : methods.split(' '), parts: pattern.split('/').slice(1), run });
  }
  routes.sort((a, b) => a.order - b.order || a.seq - b.seq);
}

function match(parts, segs) {
  const params = {};
  for (let i = 0; i < parts.length; i++) {
    const p = parts[i];
    if (p === '*') return params;
    if (i >= segs.length) return null;
    if (p.startsWith(':')) params[p.slice(1)] = segs[i];
    else if (p !== segs[i]) return null;
  }
  return parts.length === segs.length ? params : null;
}

function decode(s) {
  try {
    return decodeURIComponent(s);
  } catch {
    return s;
  }
}

export function parseQuery(q) {
  const out = {};
  for (const pair of (q || '').split('&')) {
    if (!pair) continue;
    const i = pair.indexOf('=');
    const k = decode(i < 0 ? pair : pair.slice(0, i));
    out[k] = i < 0 ? '' : decode(pair.slice(i + 1).replace(/\+/g, ' '));
  }
  return out;
}

// Tab data: the administrator's management changes and the management-site link last for the tab.
const TAB_DATA = 'portal-demo-data';
const TAB_HUB = 'portal-demo-hub';
let restored = false;

function restoreTabData() {
  if (restored) return;
  restored = true;
  try {
    const data = JSON.parse(session.get(TAB_DATA));
    if (data && Array.isArray(data.news) && Array.isArray(data.events)) {
      for (const k of ['news', 'newsCats', 'events', 'media', 'communities']) if (k in data) SAMPLE[k] = data[k];
    }
  } catch {
    /* unreadable: the samples start fresh */
  }
  const hub = session.get(TAB_HUB);
  if (hub === '1' || hub === '0') SAMPLE.hubLinked = hub === '1';
}

export function saveTabData() {
  const { news, newsCats, events, media, communities } = SAMPLE;
  session.set(TAB_DATA, JSON.stringify({ news, newsCats, events, media, communities }));
}

export function saveHubLink() {
  session.set(TAB_HUB, SAMPLE.hubLinked ? '1' : '0');
}

export function sampleRoute(method, path, body) {
  restoreTabData();
  const m = String(method || 'GET').toUpperCase();
  const raw = String(path || '');
  const qi = raw.indexOf('?');
  const bare = qi < 0 ? raw : raw.slice(0, qi);
  const query = parseQuery(qi < 0 ? '' : raw.slice(qi + 1));
  const segs = bare.split('/').slice(1).map(decode);
  for (const r of routes) {
    if (r.methods && !r.methods.includes(m)) continue;
    const params = match(r.parts, segs);
    if (params) return r.run({ method: m, path: bare, query, params, body: body ?? {} });
  }
  refuse(TEXT_NO_SAMPLE.replace('{}', raw));
}

/** Answers like the server: after a short delay, with a copy so views cannot change the store by accident. */
export function sampleApi(method, path, body) {
  const m = String(method || 'GET').toUpperCase();
  const delay = m === 'POST' && String(path).split('?')[0] === '/tovik' ? 900 : 120;
  return new Promise((resolve, reject) => {
    setTimeout(() => {
      try {
        const answer = sampleRoute(m, path, body ?? {});
        resolve(answer === undefined ? null : structuredClone(answer));
      } catch (e) {
        reject(e instanceof SampleRefusal ? e.message : e);
      }
    }, delay);
  });
}
