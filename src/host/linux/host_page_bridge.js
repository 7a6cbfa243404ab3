// The page's side of the native channel. It runs in an isolated script world of the top frame only: the
// channel to the native side exists in this world alone, so neither the page's own scripts nor any frame
// inside the page can reach it except through the page API's events, and the page address it reports
// comes from this world's `location`, which page scripts cannot alter.
(() => {
  'use strict';
  const channel = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.pelicorva;
  if (!channel || window.top !== window) return;
  const answer = (id, reply) =>
    window.dispatchEvent(new CustomEvent('pelicorva-host-answer', { detail: JSON.stringify({ id, reply }) }));
  window.addEventListener('pelicorva-host-call', (event) => {
    let call;
    try {
      call = JSON.parse(String(event.detail));
    } catch {
      return;
    }
    if (!call || typeof call.id !== 'number' || !call.message || typeof call.message !== 'object') return;
    const message = Object.assign({}, call.message, { page: location.href });
    channel.postMessage(message).then(
      (reply) => answer(call.id, reply),
      (error) => answer(call.id, { ok: false, error: String(error && error.message ? error.message : error) }),
    );
  });
})();
