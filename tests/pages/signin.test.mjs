// Sign-in, sign-out and identity: the card in each run mode, the failure texts, the demo roles, the
// manager-console switch and the greeting.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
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

const NOT_CONFIGURED = { portal_status: { ok: { configured: false, connected: false } }, submit_checkin: { ok: { configured: false, sent: false } } };
const CHECKED_IN = { checked_in_today: true, checkin: { mood: 'tenang', word: null } };
const booted = (p) => p.page.waitForFunction(() => window.__portal && !document.documentElement.classList.contains('booting'));
const visible = (p, id) => p.page.evaluate((i) => { const e = document.getElementById(i); return !!e && !e.hidden && !e.closest('[hidden]') && getComputedStyle(e).display !== 'none'; }, id);

/** Marks the current document so a test can tell when the page has loaded again. */
async function markPage(p) {
  await p.page.evaluate(() => {
    window.__sameDocument = true;
  });
  return () => p.page.waitForFunction(() => !window.__sameDocument && window.__portal && !document.documentElement.classList.contains('booting'));
}

async function fill(p, email, password) {
  await p.page.fill('#signin-email', email);
  await p.page.fill('#signin-password', password);
}

test('built-in copy: server field with its default, no single sign-on, native sign-in and its failure text', async () => {
  const p = await openPage(browser, { url: await builtinUrl(), host: { answers: { ...NOT_CONFIGURED, portal_login: { fail: 'Email atau kata sandi salah.' } } } });
  try {
    await booted(p);
    assert.equal(await visible(p, 'signin'), true);
    assert.equal(await visible(p, 'signin-sso'), false);
    assert.equal(await p.page.inputValue('#signin-api'), 'http://127.0.0.1:8787');
    assert.equal(await p.page.evaluate(() => document.querySelector('#signin .signin-server').hidden), false);
    assert.equal(await visible(p, 'signin-demo-box'), false, 'demo buttons only with ?demo');

    await fill(p, 'rani@contoh.id', 'salah');
    await p.page.click('#signin .signin-server summary');
    await p.page.fill('#signin-api', 'http://127.0.0.1:9');
    await p.page.click('#signin-send');
    await p.page.waitForFunction(() => document.getElementById('signin-error').textContent !== '');
    const call = (await p.hostCalls()).find((c) => c.command === 'portal_login');
    assert.deepEqual(call.args, { apiBase: 'http://127.0.0.1:9', email: 'rani@contoh.id', password: 'salah' });
    const after = await p.page.evaluate(() => ({
      error: document.getElementById('signin-error').textContent,
      send: document.getElementById('signin-send').textContent,
      disabled: document.getElementById('signin-send').disabled,
      email: document.getElementById('signin-email').value,
    }));
    assert.deepEqual(after, { error: 'Email atau kata sandi salah.', send: 'Masuk', disabled: false, email: 'rani@contoh.id' });

    // A successful native sign-in reloads the page and forgets the tab's demo state.
    await p.page.evaluate(() => {
      window.__host.answers.portal_login = { ok: { employee: { id: 'e1' } } };
      sessionStorage.setItem('portal-demo-checkin', '{}');
      sessionStorage.setItem('portal-view', 'berita');
    });
    const reloaded = await markPage(p);
    await p.page.click('#signin-send');
    await reloaded();
    assert.deepEqual(await p.page.evaluate(() => [sessionStorage.getItem('portal-demo-checkin'), sessionStorage.getItem('portal-view')]), [null, null]);
  } finally {
    await p.close();
  }
});

test('browser: password sign-in stores the token and comes back signed in; failures show as text', async () => {
  const p = await openPage(browser, { url: server.url + 'berita?theme=dark' });
  try {
    await booted(p);
    assert.equal(await visible(p, 'signin'), true);
    assert.equal(await visible(p, 'signin-sso'), true);
    assert.equal(await p.page.evaluate(() => getComputedStyle(document.querySelector('#signin .signin-server')).display), 'none');

    await fill(p, 'rani@contoh.id', 'salah');
    await p.page.click('#signin-send');
    await p.page.waitForFunction(() => document.getElementById('signin-error').textContent !== '');
    assert.equal(await p.page.textContent('#signin-error'), 'Email atau kata sandi salah.');

    // Hostile server text is shown as text.
    server.script('POST', '/api/login', { status: 500, json: { error: '<img src=x onerror="window.__pwned=1">' } }, 1);
    await p.page.click('#signin-send');
    await p.page.waitForFunction(() => document.getElementById('signin-error').textContent.startsWith('<img'));
    assert.equal(await p.page.evaluate(() => document.querySelector('#signin-error img') === null && !window.__pwned), true);

    const reloaded = await markPage(p);
    await fill(p, 'rani@contoh.id', 'rahasia');
    await p.page.click('#signin-send');
    await reloaded();
    const login = server.requests('/api/login').at(-1);
    assert.deepEqual(login.body, { email: 'rani@contoh.id', password: 'rahasia', client: 'web' });
    const r = await p.page.evaluate(() => ({
      token: localStorage.getItem('portal-token'),
      path: location.pathname + location.search,
      signin: document.getElementById('signin').hidden,
      name: document.getElementById('me-name').textContent,
      initials: document.getElementById('me-initials').textContent,
    }));
    assert.deepEqual(r, { token: 'tok-valid', path: '/app/?theme=dark', signin: true, name: 'Rani Kusumawardani', initials: 'RK' });
  } finally {
    await p.close();
  }
});

test('browser: a manager account goes to the manager website; an unsafe redirect is never followed', async () => {
  const p = await openPage(browser, { url: server.url });
  try {
    await p.page.route('https://manajer.contoh/**', (route) => route.fulfill({ status: 200, contentType: 'text/html', body: '<p>konsol</p>' }));
    await booted(p);
    server.script('POST', '/api/login', { json: { kind: 'manager', redirect: 'javascript:window.__pwned=1' } }, 1);
    const reloaded = await markPage(p);
    await fill(p, 'bos@contoh.id', 'manajer');
    await p.page.click('#signin-send');
    await reloaded();
    assert.equal(await p.page.evaluate(() => location.origin + ':' + !!window.__pwned), server.origin + ':false');
    assert.equal(await p.page.evaluate(() => localStorage.getItem('portal-token')), null);

    await fill(p, 'bos@contoh.id', 'manajer');
    await Promise.all([p.page.waitForURL('https://manajer.contoh/'), p.page.click('#signin-send')]);
  } finally {
    await p.close();
  }
});

test('web version in the desktop window: the new token is handed to the desktop program', async () => {
  const p = await openPage(browser, { url: server.url, host: true });
  try {
    await booted(p);
    assert.equal(await p.page.evaluate(() => document.querySelector('#signin .signin-server').hidden), true, 'the web bridge signs in on its own server');
    const reloaded = await markPage(p);
    await fill(p, 'rani@contoh.id', 'rahasia');
    await p.page.click('#signin-send');
    await reloaded();
    const handed = (await p.hostCalls()).filter((c) => c.command === 'desktop_session');
    assert.deepEqual(handed.at(-1).args, { apiBase: server.origin, token: 'tok-valid' });
    assert.ok(!(await p.hostCalls()).some((c) => c.command === 'portal_login'), 'sign-in goes to the server, not the desktop');
  } finally {
    await p.close();
  }
});

test('single sign-on: not yet enabled explains itself, a failed exchange is shown on the card', async () => {
  server.state.ssoEnabled = false;
  const p = await openPage(browser, { url: server.url });
  try {
    await booted(p);
    await p.page.waitForFunction(() => document.getElementById('signin-sso-sub').textContent === 'Segera aktif');
    assert.equal(await p.page.evaluate(() => document.getElementById('signin-sso').classList.contains('soon')), true);
    await p.page.click('#signin-sso');
    assert.equal(await p.page.textContent('#signin-error'), 'Login SSO Pelicorva untuk portal ini sedang disiapkan. Untuk sementara masuk dengan email dan kata sandi.');

    await p.page.evaluate(() => sessionStorage.setItem('portal-sso-nonce', 'n9'));
    await p.page.goto(server.url + '?sso_nonce=n9#sso=code-unknown00');
    await booted(p);
    await p.page.waitForFunction(() => document.getElementById('signin-error').textContent !== '');
    assert.equal(await p.page.textContent('#signin-error'), 'Kode SSO tidak berlaku.');
  } finally {
    server.state.ssoEnabled = true;
    await p.close();
  }
});

test('sign-out: confirmation, Escape and Batal keep the page; Keluar revokes the token and reloads', async () => {
  const saved = server.state.me;
  server.state.me = (token) => ({ ...saved(token), ...CHECKED_IN });
  const p = await openPage(browser, { url: server.url, storage: { local: { 'portal-token': 'tok-valid' }, session: { 'portal-demo': 'admin' } } });
  try {
    await p.page.waitForFunction(() => window.__portal && window.__portal.serverLive);
    await p.page.click('#logout');
    assert.equal(await visible(p, 'logout-confirm'), true);
    assert.equal(await p.page.evaluate(() => document.activeElement.id), 'logout-cancel');
    await p.page.keyboard.press('Escape');
    assert.equal(await visible(p, 'logout-confirm'), false);
    await p.page.click('#logout');
    await p.page.click('#logout-cancel');
    assert.equal(await visible(p, 'logout-confirm'), false);

    await p.page.click('#logout');
    const reloaded = await markPage(p);
    await p.page.click('#logout-yes');
    await reloaded();
    assert.equal(server.requests('/api/ingest/logout').length, 1);
    const r = await p.page.evaluate(() => ({ token: localStorage.getItem('portal-token'), demo: sessionStorage.getItem('portal-demo'), signin: !document.getElementById('signin').hidden }));
    assert.deepEqual(r, { token: null, demo: null, signin: true });
  } finally {
    server.state.me = saved;
    server.tokens.set('tok-valid', { id: 'e1', name: 'Rani Kusumawardani', job_title: 'Analis Data' });
    await p.close();
  }
});

test('built-in sign-out: a refused portal_logout leaves the page; a granted one reloads', async () => {
  const connected = { portal_status: { ok: { configured: true, connected: true, me: { employee: { id: 'e1', name: 'Rani K' }, ...CHECKED_IN } } } };
  const p = await openPage(browser, { url: await builtinUrl(), host: { answers: { ...connected, portal_logout: { fail: 'Gagal keluar.' } } } });
  try {
    await booted(p);
    await p.page.click('#logout');
    await p.page.click('#logout-yes');
    await p.page.waitForFunction(() => document.getElementById('toast').textContent === 'Gagal keluar.');
    assert.equal(await visible(p, 'logout-confirm'), false);
    await p.page.evaluate(() => {
      window.__host.answers.portal_logout = { ok: null };
    });
    const reloaded = await markPage(p);
    await p.page.click('#logout');
    await p.page.click('#logout-yes');
    await reloaded();
  } finally {
    await p.close();
  }
});

test('demo roles: admin gets the HC identity and permissions, and a reload goes straight back into the demo', async () => {
  const p = await openPage(browser, { url: (await builtinUrl()) + '?demo', host: { answers: NOT_CONFIGURED } });
  try {
    await booted(p);
    assert.equal(await visible(p, 'signin-demo-box'), true);
    await p.page.click('[data-demo="admin"]');
    const r = await p.page.evaluate(() => ({
      signin: document.getElementById('signin').hidden,
      role: document.getElementById('me-role').textContent,
      perms: [...window.__portal.MY_PERMS],
      stored: sessionStorage.getItem('portal-demo'),
    }));
    assert.deepEqual(r, { signin: true, role: 'HC Business Partner', perms: ['news.manage', 'events.manage', 'communities.manage', 'events.recognition'], stored: 'admin' });

    // Check in as the demo, then reload: no sign-in card and no check-in card.
    await p.page.click('#moods [data-mood="biasa"]');
    await p.page.click('#checkin-send');
    await p.page.waitForFunction(() => document.getElementById('welcome').hidden);
    await p.page.reload();
    await booted(p);
    const again = await p.page.evaluate(() => ({ signin: document.getElementById('signin').hidden, welcome: document.getElementById('welcome').hidden, role: document.getElementById('me-role').textContent }));
    assert.deepEqual(again, { signin: true, welcome: true, role: 'HC Business Partner' });
  } finally {
    await p.close();
  }
});

test('manager-console switch: only in the web version, labelled by role, opens the redirect', async () => {
  const sw = { employee: { id: 'e1', name: 'Rani K' }, switch_admin: { role: 'owner' }, checked_in_today: false };
  const b = await openPage(browser, { url: await builtinUrl(), host: { answers: { portal_status: { ok: { configured: true, connected: true, me: sw } } } } });
  try {
    await booted(b);
    assert.equal(await b.page.evaluate(() => document.getElementById('switch-admin').hidden), true, 'never in the built-in copy');
  } finally {
    await b.close();
  }
  const saved = server.state.me;
  server.state.me = (token) => ({ ...saved(token), switch_admin: { role: 'owner' } });
  const p = await openPage(browser, { url: server.url, storage: { local: { 'portal-token': 'tok-valid' } } });
  try {
    await p.page.waitForFunction(() => window.__portal && window.__portal.serverLive && !document.getElementById('switch-admin').hidden);
    const r = await p.page.evaluate(() => {
      const btn = document.getElementById('switch-admin');
      return [btn.querySelector('.nav-t').textContent, btn.title];
    });
    assert.deepEqual(r, ['Beralih ke Owner', 'Buka konsol Owner tanpa masuk ulang']);
    server.script('POST', '/api/ingest/me/switch-admin', { json: { redirect: '/admin/masuk' } }, 1);
    await p.page.evaluate(() => document.getElementById('switch-admin').click());
    await p.page.waitForURL(server.origin + '/admin/masuk');
    assert.deepEqual(server.requests('/api/ingest/me/switch-admin')[0].body, {});
  } finally {
    server.state.me = saved;
    await p.close();
  }
});

test('identity and greeting: nickname, initials, photo, the hour of the greeting and the appearance template', async () => {
  const p = await openPage(browser, { url: await builtinUrl(), host: { answers: NOT_CONFIGURED } });
  try {
    await booted(p);
    const r = await p.page.evaluate(() => {
      const S = window.__signin;
      const out = {};
      S.applyIdentity({ id: 'e9', name: 'Budi Santoso Wijaya', job_title: 'Kurir', photo_url: 'javascript:alert(1)' });
      out.plain = [S.me.myId, S.me.myNick, document.getElementById('me-initials').textContent, document.querySelector('#me-initials img') === null];
      out.search = document.querySelector('#search-open .grow').textContent;
      S.applyIdentity({ id: 'e9', name: 'Budi Santoso', nickname: 'Bud', photo_url: 'https://foto.contoh/b.jpg' });
      const img = document.querySelector('#me-initials img.av-photo');
      out.photo = [S.me.myNick, img && img.getAttribute('src'), img && img.referrerPolicy, document.getElementById('me-initials').classList.contains('has-photo')];
      out.hours = ['10:59', '11:00', '15:00', '18:00'].map((t) => {
        S.setGreeting('Bud', new Date('2026-10-08T' + t + ':00'));
        return document.getElementById('welcome-greet').textContent;
      });
      out.date = document.getElementById('welcome-date').textContent;
      S.greetSources.title = '{sapaan}! {sapaan}, {nama}';
      const home = document.createElement('h1');
      home.id = 'home-greet';
      document.body.append(home);
      S.setGreeting('Bud', new Date('2026-10-08T09:00:00'));
      out.template = home.textContent;
      S.greetSources.title = '';
      return out;
    });
    assert.deepEqual(r.plain, ['e9', 'Budi', 'BS', true]);
    assert.equal(r.search, 'Cari apa hari ini, Budi?');
    assert.deepEqual(r.photo, ['Bud', 'https://foto.contoh/b.jpg', 'no-referrer', true]);
    assert.deepEqual(r.hours, ['Selamat pagi, Bud.', 'Selamat siang, Bud.', 'Selamat sore, Bud.', 'Selamat malam, Bud.']);
    assert.equal(r.date, 'Kamis, 8 Oktober 2026');
    assert.equal(r.template, 'Selamat pagi! Selamat pagi, Bud');
  } finally {
    await p.close();
  }
});
