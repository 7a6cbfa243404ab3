// Data access for every view: the employee API or, in demo mode, the sample layer; a shared GET cache.
import { invoke } from './route.js';
import { demoMode, statusReady } from './connect.js';
import { sampleApi } from '../sample/core.js';

const TEXT_GENERIC_ERROR = 'Terjadi galat.';

export async function api(method, path, body) {
  await statusReady;
  if (demoMode()) return sampleApi(method, path, body);
  return invoke('portal_api', { method, path, body: body === undefined ? null : body });
}

const cache = new Map(); // path with query -> {at, promise}

export function getData(path, maxAge = 60000) {
  const hit = cache.get(path);
  if (hit && Date.now() - hit.at < maxAge) return hit.promise;
  const promise = api('GET', path);
  const entry = { at: Date.now(), promise };
  cache.set(path, entry);
  promise.catch(() => {
    if (cache.get(path) === entry) cache.delete(path);
  });
  return promise;
}

export function dropCache(prefix = '') {
  for (const key of [...cache.keys()]) if (key.startsWith(prefix)) cache.delete(key);
}

export function errText(err) {
  if (err && typeof err === 'object' && err.message) return String(err.message);
  const s = err === null || err === undefined ? '' : String(err);
  return s || TEXT_GENERIC_ERROR;
}
