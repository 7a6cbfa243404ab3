// The web bridge: error texts of the web request, command checks, the token and its hand-over, single sign-on.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { convertDay } from '../../web/bridge/activity.js';
import { failureText } from '../../web/bridge/request.js';
import { launchBrowser, openPage, startServer } from './lib/harness.mjs';

let browser, server;
before(async () => {
  browser = await launchBrowser();
  server = await startServer();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

const SIGNED_IN = { local: { 'portal-token': 'tok-valid' } };

/** Calls a web bridge command in the page; answers {ok} or {message, status, text}. */
function call(p, command, args) {
  return p.page.evaluate(
    ([c, a]) =>
      window.PortalWeb.invoke(c, a).then(
        (ok) => ({ ok }),
        (e) => ({ message: e.message, status: e.status, text: String(e) }),
      ),
    [command, args],
  );
}

test('error text of a failed answer: the server words win, then 401 and the status', async () => {
  const p = await openPage(browser, { url: server.url, storage: SIGNED_IN });
  try {
    const cases = [
      [{ status: 422, json: { error: { message: 'Judul terlalu panjang.' } } }, 'Judul terlalu panjang.', 422],
      [{ status: 400, json: { error: 'Tanggal salah.' } }, 'Tanggal salah.', 400],
      [{ status: 403, json: { error: { message: '' } } }, 'Server menolak permintaan (403).', 403],
      [{ status: 401, json: { message: 'x' } }, 'Sesi berakhir. Silakan masuk lagi.', 401],
      [{ status: 502, html: '<html><body>Bad gateway</body></html>' }, 'Server menolak permintaan (502).', 502],
      [{ status: 500, json: { error: 42 } }, 'Server menolak permintaan (500).', 500],
      [{ abort: true }, 'Server kantor tidak bisa dihubungi.', 0],
    ];
    for (const [answer, text, status] of cases) {
      // Chromium retries a GET once on a reset connection, so an abort stays scripted for the case.
      server.script('GET', '/api/ingest/probe', answer, answer.abort ? Infinity : 1);
      const r = await call(p, 'portal_api', { method: 'get', path: '/probe' });
      assert.deepEqual(r, { message: text, status, text }, JSON.stringify(answer));
    }
  } finally {
    server.unscript();
    await p.close();
  }
});

test('failureText is the same rule outside the page', () => {
  assert.equal(failureText(null, 404), 'Server menolak permintaan (404).');
  assert.equal(failureText({ error: { message: 'A' }, message: 'B' }, 500), 'A');
});

test('portal_api refuses bad paths and methods before sending, and needs a token', async () => {
  const p = await openPage(browser, { url: server.url, storage: SIGNED_IN });
  try {
    await p.page.waitForLoadState('networkidle');
    const before = server.requests('/api/').length;
    for (const path of ['news', '/a/../b', '/a b', '/a\tb', '/a\nb', '/a\\b']) {
      assert.deepEqual(await call(p, 'portal_api', { path }), { message: 'Alamat permintaan tidak valid.', status: 0, text: 'Alamat permintaan tidak valid.' }, path);
    }
    assert.equal((await call(p, 'portal_api', { path: '/x', method: 'OPTIONS' })).message, 'Jenis permintaan tidak dikenal.');
    assert.equal(server.requests('/api/').length, before, 'nothing was sent');
    const echo = await call(p, 'portal_api', { method: 'post', path: '/things?q=1', body: null });
    assert.deepEqual(echo.ok.echo, { method: 'POST', path: '/things?q=1', body: {} });
    const last = server.log.at(-1);
    assert.equal(last.headers.authorization, 'Bearer tok-valid');
    assert.equal(last.headers['content-type'], 'application/json');
    await p.page.evaluate(() => localStorage.removeItem('portal-token'));
    for (const c of ['portal_api', 'hub_summary', 'activity_today']) {
      assert.deepEqual(await call(p, c, { path: '/x' }), { message: 'Belum masuk.', status: 401, text: 'Belum masuk.' }, c);
    }
    assert.equal((await call(p, 'desktop_session', {})).message, 'Perintah tidak dikenal: desktop_session');
    assert.equal((await call(p, 'open_external', { url: 'javascript:alert(1)' })).message, 'Alamat tidak valid.');
  } finally {
    await p.close();
  }
});

test('check-in body and answers of the web version', async () => {
  const p = await openPage(browser, { url: server.url, storage: SIGNED_IN });
  try {
    const sent = await call(p, 'submit_checkin', { mood: 'tenang', word: '', note: '   ', selfie: null });
    assert.deepEqual(sent.ok, { configured: true, sent: true });
    const body = server.state.checkins.at(-1);
    assert.equal(body.mood, 'tenang');
    assert.equal(body.word, null);
    assert.equal(body.note, null);
    assert.equal(body.selfie_jpeg_base64, null);
    assert.equal(body.face_verified, false);
    assert.match(body.timestamp, /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$/);
    server.script('POST', '/api/ingest/checkins', { status: 500, json: { error: 'Penuh.' } }, 1);
    assert.deepEqual((await call(p, 'submit_checkin', { mood: 'lelah' })).ok, { configured: true, sent: false, queued: false, error: 'Penuh.' });
    await p.page.evaluate(() => localStorage.removeItem('portal-token'));
    assert.deepEqual((await call(p, 'submit_checkin', { mood: 'lelah' })).ok, { configured: false, sent: false });
  } finally {
    server.unscript();
    await p.close();
  }
});

test('a 401 on the status signs the browser out, but only a sign-out clears the desktop connection', async () => {
  server.tokens.set('tok-old', { name: 'Lama' });
  const p = await openPage(browser, { url: server.url, host: true, storage: { local: { 'portal-token': 'tok-old' } } });
  try {
    await p.page.waitForFunction(() => window.__portal && !document.documentElement.classList.contains('booting'));
    server.tokens.delete('tok-old');
    const status = await call(p, 'portal_status', {});
    assert.deepEqual(status.ok, { configured: false, connected: false });
    assert.equal(await p.page.evaluate(() => localStorage.getItem('portal-token')), null);
    let sessions = (await p.hostCalls()).filter((c) => c.command === 'desktop_session');
    assert.deepEqual(sessions.map((c) => c.args.token), ['tok-old'], 'the expired web session hands nothing over');

    await call(p, 'portal_login', { email: 'rani@contoh.id', password: 'rahasia' });
    await call(p, 'portal_logout', {});
    sessions = (await p.hostCalls()).filter((c) => c.command === 'desktop_session');
    assert.deepEqual(sessions.map((c) => c.args.token), ['tok-old', 'tok-valid', null]);
    const logout = server.requests('/api/ingest/logout').at(-1);
    assert.equal(logout.headers.authorization, 'Bearer tok-valid');
    assert.equal(await p.page.evaluate(() => localStorage.getItem('portal-token')), null);
  } finally {
    await p.close();
  }
});

test('sign-in: a manager reply is returned unchanged and stores nothing; wrong password shows the server text', async () => {
  const p = await openPage(browser, { url: server.url });
  try {
    const mgr = await call(p, 'portal_login', { email: 'm@contoh.id', password: 'manajer' });
    assert.deepEqual(mgr.ok, { kind: 'manager', redirect: 'https://manajer.contoh/' });
    assert.equal(await p.page.evaluate(() => localStorage.getItem('portal-token')), null);
    const bad = await call(p, 'portal_login', { email: 'x@contoh.id', password: 'salah' });
    assert.equal(bad.message, 'Email atau kata sandi salah.');
    assert.deepEqual(server.requests('/api/login').at(-1).body, { email: 'x@contoh.id', password: 'salah', client: 'web' });
  } finally {
    await p.close();
  }
});

test('single sign-on: a started sign-on comes back and is exchanged; a code without our nonce is ignored', async () => {
  const p = await openPage(browser, { url: server.url + '?theme=dark' });
  try {
    await p.page.evaluate(() => window.PORTAL_SSO.start());
    await p.page.waitForFunction(() => localStorage.getItem('portal-token') === 'tok-sso');
    const start = server.requests('/api/employee/sso/start').at(-1);
    const back = new URL(start.path, server.origin).searchParams.get('return');
    assert.match(back, /^\/app\/\?theme=dark&sso_nonce=[0-9a-f]{32}$/);
    assert.equal(await p.page.evaluate(() => location.pathname + location.search + location.hash), '/app/?theme=dark');
    assert.equal(server.requests('/api/employee/sso/exchange').length, 1);

    // A link carrying a code, opened without a sign-on of this tab: no exchange, the code leaves the address.
    await p.page.evaluate(() => localStorage.clear());
    await p.page.goto(server.url + '?sso_nonce=guess#sso=code-abcdef1234');
    await p.page.waitForFunction(() => window.__portal);
    assert.equal(await p.page.evaluate(() => location.hash), '');
    assert.equal(server.requests('/api/employee/sso/exchange').length, 1);
    assert.equal(await p.page.evaluate(() => localStorage.getItem('portal-token')), null);
  } finally {
    await p.close();
  }
});

/** The pending sign-on error, or `text` when the sign-in card has already taken it and shows it. */
function pendingOrShown(p, text) {
  return p.page.evaluate((t) => {
    const pending = window.PORTAL_SSO.error();
    if (pending !== null) return pending;
    const card = document.getElementById('signin');
    return card && card.textContent.includes(t) ? t : null;
  }, text);
}

test('single sign-on fragments: nine characters stay, errors are decoded, a failed exchange is the error', async () => {
  const p = await openPage(browser, { url: server.url + '#sso=123456789' });
  try {
    await p.page.waitForFunction(() => window.__portal);
    assert.equal(await p.page.evaluate(() => location.hash), '#sso=123456789');
    await p.page.goto(server.url + '?v=2#sso_error=Akun+tidak%20aktif');
    await p.page.waitForFunction(() => window.__portal);
    assert.deepEqual(await p.page.evaluate(() => location.hash), '');
    assert.equal(await pendingOrShown(p, 'Akun tidak aktif'), 'Akun tidak aktif');
    assert.equal(await p.page.evaluate(() => window.PORTAL_SSO.error()), null, 'the error is handed out once');
    await p.page.goto(server.url + '?v=3#sso_error=%E0%A4%A');
    await p.page.waitForFunction(() => window.__portal);
    assert.equal(await pendingOrShown(p, 'Login SSO gagal.'), 'Login SSO gagal.');

    await p.page.evaluate(() => sessionStorage.setItem('portal-sso-nonce', 'n1'));
    await p.page.goto(server.url + '?sso_nonce=n1#sso=code-unknown00');
    await p.page.waitForFunction(() => window.__portal && !document.documentElement.classList.contains('booting'));
    assert.equal(await pendingOrShown(p, 'Kode SSO tidak berlaku.'), 'Kode SSO tidak berlaku.');
    assert.equal(await p.page.evaluate(() => location.search), '', 'the nonce leaves the address too');
  } finally {
    await p.close();
  }
});

test('the server day summary becomes the activity shape', () => {
  const r = convertDay({
    date: '2026-10-08',
    first_seen: '08:05',
    last_seen: '',
    apps: [
      { name: 'Editor', category: 'work', seconds: 600 },
      { name: 'Musik', category: 'other', seconds: 120 },
      { name: 'Lembar', category: 'work', seconds: 900 },
    ],
    timeline: [
      { kind: 'work', start: '08:05', end: '09:00' },
      { kind: 'idle', start: '09:00', end: '09:30' },
    ],
    updated_at: null,
  });
  assert.equal(r.first_seen, 8 * 3600 + 5 * 60);
  assert.equal(r.last_seen, null);
  assert.equal(r.work_seconds, 1500);
  assert.equal(r.other_seconds, 120);
  assert.equal(r.idle_seconds, 1800);
  assert.deepEqual(r.apps.map((a) => a.name), ['Lembar', 'Editor', 'Musik']);
  assert.deepEqual(r.timeline[1], { kind: 'idle', start: 32400, end: 34200 });
  assert.equal(r.last_sync, null);
  assert.deepEqual([r.tracking, r.readonly, r.configured, r.paused, r.sync_error], [true, true, true, false, null]);
});
