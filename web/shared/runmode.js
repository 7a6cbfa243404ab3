// The two facts that decide how the pages run, read once at load by both bridge.js and app.js.

/** The origin the desktop program serves its own copy of the pages from. */
export const EMBED_ORIGIN = 'pelicorva://localhost';

/** The host page API injected by the desktop program, or null when it does not offer the command call. */
export function hostApi(win = globalThis) {
  const h = win.pelicorvaHost;
  return h && typeof h.invoke === 'function' ? h : null;
}

/** True when the page is served over the web: http(s) and not the desktop program's own origin. */
export function isWebOrigin(loc = globalThis.location) {
  return (loc.protocol === 'http:' || loc.protocol === 'https:') && loc.origin !== EMBED_ORIGIN;
}

/** One of "builtin", "hybrid" (web version in the desktop window), "browser" or "preview". */
export function runMode(hasHost, webOrigin) {
  if (hasHost) return webOrigin ? 'hybrid' : 'builtin';
  return webOrigin ? 'browser' : 'preview';
}
