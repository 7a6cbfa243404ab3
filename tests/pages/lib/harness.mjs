// Shared page-test harness: a test build of the pages, the fake office server, Chromium with a fixed time
// zone and a controllable clock, and a stand-in for the desktop program's host page API.
import { chromium } from 'playwright-core';
import { copyFile, mkdir, rm } from 'node:fs/promises';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { buildPages } from '../../../web/build.mjs';
import { startFakeOffice } from '../../fixtures/fake-office/server.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const REPO = resolve(here, '../../..');
export const UI = join(REPO, 'ui');
export const TIMEZONE = 'Asia/Jakarta';

let built = null;

/**
 * Builds the pages once per test process into a private folder, with `window.__portal` exposed, and copies
 * the hand-written pages beside them so the folder also works as the built-in copy opened from disk.
 */
export function testBuild() {
  if (!built) {
    built = (async () => {
      const dir = join(REPO, 'build', 'pages-test-' + process.pid);
      await rm(dir, { recursive: true, force: true });
      await mkdir(dir, { recursive: true });
      await buildPages({ outdir: dir, test: true });
      for (const f of ['index.html', 'desktop.html']) await copyFile(join(UI, f), join(dir, f));
      process.once('exit', () => {
        try {
          // best effort: the folder is build output
          import('node:fs').then((fs) => fs.rmSync(dir, { recursive: true, force: true }));
        } catch {
          /* ignore */
        }
      });
      return dir;
    })();
  }
  return built;
}

/** The fake office server serving the test build (then ui/ for media). */
export async function startServer() {
  const dir = await testBuild();
  return startFakeOffice({ roots: [dir, UI] });
}

export function launchBrowser() {
  return chromium.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: [
      '--no-sandbox',
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
    ],
  });
}

/** Installed into the page before its scripts when a host is asked for: records calls, answers from a table. */
function standInHost(config) {
  const calls = [];
  const listeners = new Map();
  const waiting = []; // answers held back until the test releases them
  const answers = Object.assign(
    {
      portal_status: { ok: { configured: false, connected: false } },
      desktop_session: { ok: null },
      open_external: { ok: null },
      activity_today: { ok: { tracking: true, readonly: false, configured: false, paused: false, apps: [], timeline: [] } },
      set_tracking_paused: { ok: null },
      pet_settings: { ok: { enabled: false, mode: 'jalan', size: 'sedang', gravity: 'taskbar' } },
      pet_set: { ok: null },
    },
    config.answers || {},
  );
  const answer = (name, args) => {
    calls.push({ command: name, args: JSON.parse(JSON.stringify(args ?? null)) });
    const a = answers[name];
    if (!a) return Promise.reject('Command ' + name + ' not allowed by ACL');
    if (a.hang) return new Promise(() => {});
    if (a.wait) return new Promise((ok, no) => waiting.push({ name, ok: () => ok(JSON.parse(JSON.stringify(a.ok ?? null))), no }));
    if ('fail' in a) return Promise.reject(a.fail);
    return Promise.resolve(JSON.parse(JSON.stringify(a.ok ?? null)));
  };
  const op = (name) => () => answer('window:' + name, {});
  answers['window:minimize'] = answers['window:minimize'] || { ok: null };
  answers['window:toggleMaximize'] = answers['window:toggleMaximize'] || { ok: null };
  answers['window:close'] = answers['window:close'] || { ok: null };
  answers['window:isMinimized'] = answers['window:isMinimized'] || { ok: false };
  answers['window:startDragging'] = answers['window:startDragging'] || { ok: null };
  const refused = () => Promise.reject('not allowed');
  window.__host = { calls, answers, listeners };
  /** Releases the held answers of one command. */
  window.__hostRelease = (name) => {
    for (const w of waiting.filter((x) => x.name === name)) w.ok();
  };
  window.__hostEmit = (event, payload) => {
    for (const h of listeners.get(event) || []) h({ event, payload });
  };
  window.pelicorvaHost = {
    invoke: answer,
    listen(event, handler) {
      calls.push({ command: 'listen', args: event });
      if (!listeners.has(event)) listeners.set(event, new Set());
      listeners.get(event).add(handler);
      return Promise.resolve(() => listeners.get(event).delete(handler));
    },
    window: {
      minimize: op('minimize'),
      toggleMaximize: op('toggleMaximize'),
      close: op('close'),
      startDragging: op('startDragging'),
      isMinimized: op('isMinimized'),
      onResized: () => Promise.resolve(() => {}),
    },
    app: { getVersion: () => Promise.resolve(config.version || '0.4.6') },
    autostart: { enable: refused, disable: refused, isEnabled: refused },
    updater: { check: refused, download: refused, install: refused, downloadAndInstall: refused },
  };
}

/**
 * Opens a page. Options:
 *  - url: the address (a server address or a file: address from builtinUrl())
 *  - host: false (no host page API) or {answers: {command: {ok}|{fail}|{hang}|{ok, wait}}, version};
 *    a `wait` answer is held until release(command)
 *  - time: a fixed start time (ms or Date text) for the page clock; `clock: 'install'` fakes the timers too
 *    (advance them with page.clock.runFor), `clock: 'paused'` also stops page time until the test runs it,
 *    `clock: 'fixed'` only fixes Date.now
 *  - storage: {local: {...}, session: {...}} set before the page's scripts run
 * Returns {page, context, hostCalls(), emit(), portal(fn, ...args), close()}.
 */
export async function openPage(browser, { url, host = false, time, clock, storage, viewport } = {}) {
  const context = await browser.newContext({ timezoneId: TIMEZONE, locale: 'id-ID', viewport: viewport || { width: 1280, height: 800 } });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e));
  if (time !== undefined) {
    if (clock === 'install' || clock === 'paused') await page.clock.install({ time: new Date(time) });
    else await page.clock.setFixedTime(new Date(time));
    // Paused: page time stands still from one second after `time` until the test moves it.
    if (clock === 'paused') await page.clock.pauseAt(new Date(new Date(time).getTime() + 1000));
  }
  if (storage) {
    await context.addInitScript((s) => {
      try {
        if (!sessionStorage.getItem('__seeded')) {
          sessionStorage.setItem('__seeded', '1');
          for (const [k, v] of Object.entries(s.local || {})) localStorage.setItem(k, v);
          for (const [k, v] of Object.entries(s.session || {})) sessionStorage.setItem(k, v);
        }
      } catch {
        /* storage refused */
      }
    }, storage);
  }
  if (host) await context.addInitScript(standInHost, host === true ? {} : host);
  if (url) await page.goto(url);
  return {
    page,
    context,
    errors,
    hostCalls: () => page.evaluate(() => window.__host.calls.map((c) => ({ ...c }))),
    release: (command) => page.evaluate((c) => window.__hostRelease(c), command),
    emit: (event, payload) => page.evaluate(([e, p]) => window.__hostEmit(e, p), [event, payload]),
    /** Takes the sign-in and check-in overlays away, as after a finished sign-in and check-in. */
    clearOverlays: () =>
      page.evaluate(() => {
        for (const id of ['signin', 'welcome']) {
          const e = document.getElementById(id);
          if (e) e.hidden = true;
        }
        document.body.classList.remove('gated');
      }),
    /** Runs fn(window.__portal, ...args) in the page and returns its (awaited) result. */
    portal: (fn, ...args) => page.evaluate(([src, a]) => new Function('P', 'args', `return (${src})(P, ...args)`)(window.__portal, a), [fn.toString(), args]),
    close: () => context.close(),
  };
}

/** The built-in copy opened from disk (no web origin), for use with a stand-in host. */
export async function builtinUrl(suffix = '') {
  return pathToFileURL(join(await testBuild(), 'index.html')).href + suffix;
}
