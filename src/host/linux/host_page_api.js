// The host page API, injected at document start into the top frame of every page of the program's windows.
// Pages decide their run mode from the presence of `window.pelicorvaHost`; every call below goes through
// the native permission check before anything runs.
(() => {
  'use strict';
  if (window.pelicorvaHost || window.top !== window) return;

  // Calls travel as events to the bridge in the isolated world and come back the same way; each answer is
  // an envelope {ok, value} or {ok: false, error}, so a refusal reaches the page as the bare message text.
  const pending = new Map();
  let nextCall = 1;
  window.addEventListener('pelicorva-host-answer', (event) => {
    let answer;
    try {
      answer = JSON.parse(String(event.detail));
    } catch {
      return;
    }
    const settle = answer && pending.get(answer.id);
    if (!settle) return;
    pending.delete(answer.id);
    settle(answer.reply);
  });

  const send = (message) =>
    new Promise((resolve, reject) => {
      let detail;
      try {
        const id = nextCall++;
        detail = JSON.stringify({ id, message });
        pending.set(id, (reply) => {
          if (reply && reply.ok) resolve(reply.value === undefined ? null : reply.value);
          else reject(reply && typeof reply.error === 'string' ? reply.error : 'unknown host failure');
        });
      } catch (error) {
        reject(String(error && error.message ? error.message : error));
        return;
      }
      window.dispatchEvent(new CustomEvent('pelicorva-host-call', { detail }));
    });

  const op = (name, args) => send({ kind: 'op', op: name, args: args === undefined ? {} : args });

  const isBytes = (value) => value instanceof ArrayBuffer || ArrayBuffer.isView(value);

  const handlers = new Map(); // event name -> Set of entries
  let nextListener = 1;

  const listen = (event, handler) => {
    if (typeof event !== 'string' || typeof handler !== 'function') {
      return Promise.reject('listen needs an event name and a handler');
    }
    return op('event:listen', { event }).then(() => {
      let set = handlers.get(event);
      if (!set) handlers.set(event, (set = new Set()));
      const entry = { id: nextListener++, handler };
      set.add(entry);
      let listening = true;
      return () => {
        if (!listening) return;
        listening = false;
        set.delete(entry);
        if (set.size === 0 && handlers.get(event) === set) handlers.delete(event);
        op('event:unlisten', { event }).catch(() => {});
      };
    });
  };

  // Called by the native side for each event this page listens to.
  const deliver = (event, payload) => {
    const set = handlers.get(event);
    if (!set) return;
    for (const entry of [...set]) {
      try {
        entry.handler({ event, id: entry.id, payload });
      } catch (error) {
        setTimeout(() => {
          throw error;
        });
      }
    }
  };

  const RESIZED = 'window:resized';

  const host = {
    invoke(command, args) {
      if (isBytes(args)) return send({ kind: 'invoke', cmd: String(command), args: null, bytes: true });
      return send({ kind: 'invoke', cmd: String(command), args: args === undefined ? {} : args, bytes: false });
    },
    listen,
    window: {
      minimize: () => op('window:minimize'),
      toggleMaximize: () => op('window:toggle_maximize'),
      close: () => op('window:close'),
      startDragging: () => op('window:start_dragging'),
      isMinimized: () => op('window:is_minimized'),
      onResized: (handler) => listen(RESIZED, handler),
    },
    app: { getVersion: () => op('app:version') },
    autostart: {
      enable: () => op('autostart:enable'),
      disable: () => op('autostart:disable'),
      isEnabled: () => op('autostart:is_enabled'),
    },
    updater: {
      check: () => op('updater:check'),
      download: () => op('updater:download'),
      install: () => op('updater:install'),
      downloadAndInstall: () => op('updater:download_and_install'),
    },
  };
  for (const part of [host.window, host.app, host.autostart, host.updater]) Object.freeze(part);
  Object.defineProperty(window, 'pelicorvaHost', { value: Object.freeze(host), enumerable: true });
  Object.defineProperty(window, '__pelicorvaDeliver', { value: deliver });

  // The drag region: a primary-button press on an element marked data-drag-region (not on a control inside
  // it) moves the window; a double click toggles maximize.
  const CONTROLS =
    'button, a, input, select, textarea, label, summary, [contenteditable], [role="button"], [data-no-drag]';
  const inDragRegion = (target) => {
    if (!(target instanceof Element)) return false;
    const region = target.closest('[data-drag-region]');
    if (!region) return false;
    const control = target.closest(CONTROLS);
    return !control || !region.contains(control) || control === region;
  };
  document.addEventListener('mousedown', (event) => {
    if (event.button !== 0 || event.detail > 1 || !inDragRegion(event.target)) return;
    event.preventDefault();
    op('window:start_dragging').catch(() => {});
  });
  document.addEventListener('dblclick', (event) => {
    if (event.button !== 0 || !inDragRegion(event.target)) return;
    op('window:internal_toggle_maximize').catch(() => {});
  });
})();
