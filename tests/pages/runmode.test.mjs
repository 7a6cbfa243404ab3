// Run modes: which facts decide the mode, and where each mode sends its commands.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { isWebOrigin, runMode, EMBED_ORIGIN } from '../../web/shared/runmode.js';
import { launchBrowser, openPage, startServer, builtinUrl } from './lib/harness.mjs';

let browser, server;
before(async () => {
  browser = await launchBrowser();
  server = await startServer();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

test('the web-origin test and the run-mode table', () => {
  const loc = (href) => {
    const u = new URL(href);
    return { protocol: u.protocol, origin: u.protocol === 'pelicorva:' ? EMBED_ORIGIN : u.origin };
  };
  const cases = [
    ['https://portal.pelicorva.id/app/', true],
    ['http://127.0.0.1:8080/app/', true],
    ['pelicorva://localhost/index.html', false],
    ['file:///home/x/ui/index.html', false],
  ];
  for (const [href, web] of cases) assert.equal(isWebOrigin(loc(href)), web, href);
  assert.equal(isWebOrigin({ protocol: 'http:', origin: EMBED_ORIGIN }), false, 'the embedded origin is never the web');
  assert.equal(runMode(true, false), 'builtin');
  assert.equal(runMode(true, true), 'hybrid');
  assert.equal(runMode(false, true), 'browser');
  assert.equal(runMode(false, false), 'preview');
});

test('browser: the web bridge alone, class web, no employee-API request without a token', async () => {
  const p = await openPage(browser, { url: server.url });
  try {
    const r = await p.portal(async (P) => ({
      mode: P.RUN_MODE,
      web: document.documentElement.classList.contains('web'),
      bridge: typeof window.PortalWeb === 'object' && typeof window.PORTAL_SSO === 'object',
      status: await P.invoke('portal_status', {}),
    }));
    assert.deepEqual(r, { mode: 'browser', web: true, bridge: true, status: { configured: false, connected: false } });
    assert.equal(server.requests('/api/ingest/').length, 0);
  } finally {
    await p.close();
  }
});

test('web version in the desktop window: five commands native, the rest to the server', async () => {
  const p = await openPage(browser, { url: server.url, host: true, storage: { local: { 'portal-token': 'tok-valid' } } });
  try {
    await p.page.waitForFunction(() => window.__portal && window.__portal.serverLive);
    const r = await p.portal(async (P) => {
      await P.invoke('activity_today', {});
      await P.invoke('pet_settings', {});
      return { mode: P.RUN_MODE, hybrid: P.hybrid, web: document.documentElement.classList.contains('web') };
    });
    assert.deepEqual(r, { mode: 'hybrid', hybrid: true, web: false });
    const names = (await p.hostCalls()).map((c) => c.command);
    assert.ok(names.includes('activity_today') && names.includes('pet_settings'));
    assert.ok(!names.includes('portal_status'), 'the status goes to the server');
    assert.ok(server.requests('/api/ingest/me').length >= 1);
    const handOver = (await p.hostCalls()).filter((c) => c.command === 'desktop_session');
    assert.deepEqual(handOver[0].args, { apiBase: server.origin, token: 'tok-valid' });
  } finally {
    await p.close();
  }
});

test('web version in the desktop window without a token hands nothing over at load', async () => {
  const p = await openPage(browser, { url: server.url, host: true });
  try {
    await p.page.waitForFunction(() => window.__portal && !document.documentElement.classList.contains('booting'));
    const names = (await p.hostCalls()).map((c) => c.command);
    assert.ok(!names.includes('desktop_session'), 'a missing token must not clear the desktop connection');
  } finally {
    await p.close();
  }
});

test('built-in copy: no web bridge, every command to the native side, no class web', async () => {
  const p = await openPage(browser, { url: await builtinUrl(), host: true });
  try {
    const r = await p.portal(async (P) => {
      await P.invoke('portal_status', {});
      await P.invoke('open_external', { url: 'https://contoh.id/' });
      return { mode: P.RUN_MODE, bridge: typeof window.PortalWeb, web: document.documentElement.classList.contains('web'), routes: P.WEB_ROUTES };
    });
    assert.deepEqual(r, { mode: 'builtin', bridge: 'undefined', web: false, routes: false });
    const names = (await p.hostCalls()).map((c) => c.command);
    assert.ok(names.filter((n) => n === 'portal_status').length >= 2 && names.includes('open_external'));
  } finally {
    await p.close();
  }
});

test('local preview: no route, status settled at once, demo mode, nothing leaves the page', async () => {
  const p = await openPage(browser, {});
  const sent = [];
  p.page.on('request', (r) => {
    if (!r.url().startsWith('file:')) sent.push(r.url());
  });
  await p.page.goto(await builtinUrl());
  try {
    const r = await p.portal(async (P) => {
      await P.statusReady;
      const news = await P.api('GET', '/news?limit=1');
      return { invoke: P.invoke, demo: P.demoMode(), mode: P.RUN_MODE, got: news.items.length };
    });
    assert.deepEqual(r, { invoke: null, demo: true, mode: 'preview', got: 1 });
    assert.deepEqual(sent, []);
  } finally {
    await p.close();
  }
});

test('window controls reach the host window; without a host they do nothing', async () => {
  const p = await openPage(browser, { url: await builtinUrl(), host: true });
  try {
    await p.page.waitForFunction(() => !document.documentElement.classList.contains('booting'));
    await p.clearOverlays();
    await p.page.evaluate(() => {
      window.__cam = 0;
      window.__portal.hooks.cameraOff = () => window.__cam++;
      if (!document.getElementById('welcome-later')) {
        document.getElementById('welcome').insertAdjacentHTML('beforeend', '<button id="welcome-later">Nanti</button>');
      }
      document.getElementById('welcome').hidden = false;
    });
    for (const id of ['win-min', 'win-max', 'win-close', 'welcome-later']) await p.page.click('#' + id);
    const ops = (await p.hostCalls()).filter((c) => c.command.startsWith('window:')).map((c) => c.command);
    assert.deepEqual(ops, ['window:minimize', 'window:toggleMaximize', 'window:close', 'window:minimize']);
    assert.equal(await p.page.evaluate(() => window.__cam), 4, 'each button also switches the check-in camera off');
    assert.equal(await p.page.evaluate(() => document.getElementById('app-version').textContent), 'App desktop 0.4.6');
  } finally {
    await p.close();
  }
  const web = await openPage(browser, { url: server.url });
  try {
    await web.page.evaluate(() => document.getElementById('win-min').click());
    assert.deepEqual(web.errors.map(String), []);
    assert.equal(await web.page.evaluate(() => document.getElementById('app-version').textContent), '');
  } finally {
    await web.close();
  }
});

test('the kamera=1 hook turns the camera on only when the selfie step is switched on', async () => {
  const p = await openPage(browser, { url: server.url + '?kamera=1' });
  try {
    const started = await p.page.evaluate(() => {
      const P = window.__portal;
      let n = 0;
      P.hooks.startCamera = () => n++;
      P.hooks.selfieEnabled = () => false;
      P.runPreviewHooks();
      const off = n;
      P.hooks.selfieEnabled = () => true;
      P.runPreviewHooks();
      return [off, n];
    });
    assert.deepEqual(started, [0, 1]);
  } finally {
    await p.close();
  }
});

test('online indicator follows the browser connection', async () => {
  const p = await openPage(browser, { url: await builtinUrl() });
  try {
    const text = () => p.page.evaluate(() => [document.getElementById('status-sync').textContent, !!document.querySelector('#status-sync .dot.off')]);
    assert.deepEqual(await text(), ['Online', false]);
    await p.context.setOffline(true);
    await p.page.evaluate(() => window.dispatchEvent(new Event('offline')));
    assert.deepEqual(await text(), ['Offline', true]);
    await p.context.setOffline(false);
    await p.page.evaluate(() => window.dispatchEvent(new Event('online')));
    assert.deepEqual(await text(), ['Online', false]);
  } finally {
    await p.close();
  }
});
