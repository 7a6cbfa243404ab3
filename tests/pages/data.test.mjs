// Data access: API paths, the shared GET cache, error texts, and the boot status check.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { apiPath, withQuery } from '../../web/data/paths.js';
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

test('apiPath encodes each value as its own segment or query value and refuses dot segments', () => {
  assert.equal(apiPath`/news/${'42'}`, '/news/42');
  assert.equal(apiPath`/chat/${'a/b?c#d'}/messages`, '/chat/a%2Fb%3Fc%23d/messages');
  assert.equal(apiPath`/news?category=${'Kantor & Umum'}&limit=${4}`, '/news?category=Kantor%20%26%20Umum&limit=4');
  assert.equal(apiPath`/directory?q=${'..'}`, '/directory?q=..', 'a query value may be anything');
  for (const bad of ['.', '..', '%2e%2e', '%2E', '']) {
    assert.throws(() => apiPath`/news/${bad}/x`, { message: 'Alamat permintaan tidak valid.' }, JSON.stringify(bad));
  }
  assert.equal(withQuery('/calendar', { month: '2026-10', x: null }), '/calendar?month=2026-10');
  assert.equal(withQuery('/a?b=1', { c: 'd e' }), '/a?b=1&c=d%20e');
});

test('getData shares one request within the max age, asks again after it and after a failure', async () => {
  const p = await openPage(browser, { url: server.url, storage: { local: { 'portal-token': 'tok-valid' } } });
  try {
    await p.page.waitForLoadState('networkidle');
    const count = () => server.requests('/api/ingest/shared').length;
    const same = await p.portal(async (P) => {
      const a = P.getData('/shared?x=1');
      const b = P.getData('/shared?x=1');
      await a;
      return a === b;
    });
    assert.equal(same, true);
    assert.equal(count(), 1);
    await p.portal((P) => P.getData('/shared?x=1', 60000));
    assert.equal(count(), 1, 'still fresh');
    await p.portal((P) => P.getData('/shared?x=1', 0));
    assert.equal(count(), 2, 'a max age of 0 always asks');
    await p.portal((P) => P.getData('/shared?x=2'));
    assert.equal(count(), 3, 'the query is part of the key');

    server.script('GET', '/api/ingest/shared', { status: 500, json: { error: 'Sebentar.' } }, 1);
    const failed = await p.portal((P) => P.getData('/shared?x=3').then(() => 'ok', (e) => P.errText(e)));
    assert.equal(failed, 'Sebentar.');
    await p.portal((P) => P.getData('/shared?x=3'));
    assert.equal(count(), 5, 'a failure is not kept');

    await p.portal(async (P) => {
      const paths = ['/me/profile', '/me/moods?days=7', '/meetings', '/news/7'];
      await Promise.all(paths.map((x) => P.getData(x)));
      P.dropCache('/me');
      await Promise.all(paths.map((x) => P.getData(x)));
    });
    const hits = (path) => server.log.filter((r) => r.path === '/api/ingest' + path).length;
    assert.deepEqual(
      ['/me/profile', '/me/moods?days=7', '/meetings', '/news/7'].map(hits),
      [2, 2, 2, 1],
      'dropCache("/me") forgets every path that begins with it, and only those',
    );
  } finally {
    server.unscript();
    await p.close();
  }
});

test('getData: an answer older than its max age is asked for again', async () => {
  const p = await openPage(browser, {
    url: server.url,
    storage: { local: { 'portal-token': 'tok-valid' } },
    time: '2026-10-08T08:00:00+07:00',
    clock: 'paused',
  });
  try {
    // Page time moves only when the test runs it, however slow the machine is.
    await p.portal((P) => P.statusReady);
    const count = () => server.requests('/api/ingest/aged').length;
    await p.portal((P) => P.getData('/aged', 15000));
    await p.page.clock.runFor(14000);
    await p.portal((P) => P.getData('/aged', 15000));
    assert.equal(count(), 1, 'still young');
    await p.page.clock.runFor(1500);
    await p.portal((P) => P.getData('/aged', 15000));
    assert.equal(count(), 2, 'older than 15 s');
    await p.portal((P) => P.getData('/aged'));
    assert.equal(count(), 2, 'the default age is a minute');
  } finally {
    await p.close();
  }
});

test('errText: message, then the value as text, then the generic text', async () => {
  const p = await openPage(browser, { url: await builtinUrl() });
  try {
    const r = await p.portal((P) => [P.errText(new Error('A')), P.errText('B'), P.errText({ message: 'C' }), P.errText(null), P.errText('')]);
    assert.deepEqual(r, ['A', 'B', 'C', 'Terjadi galat.', 'Terjadi galat.']);
  } finally {
    await p.close();
  }
});

/** Opens the built-in copy with the status answer held back, so the test can watch the boot's hooks. */
async function bootWith(status) {
  const p = await openPage(browser, { url: await builtinUrl(), host: { answers: { portal_status: { ok: status, wait: true } } } });
  await p.page.waitForFunction(() => window.__portal);
  await p.page.evaluate(() => {
    const seen = (window.__seen = []);
    const h = window.__portal.hooks;
    for (const name of ['showSignin', 'applyIdentity', 'applySwitchAdmin', 'finishCheckin', 'loadPanel', 'loadHome']) {
      h[name] = (...args) => seen.push([name, ...args]);
    }
    document.body.insertAdjacentHTML('beforeend', '<button id="news-manage-btn"></button><button id="comm-manage-btn"></button>');
  });
  await p.release('portal_status');
  await p.page.waitForFunction(() => !document.documentElement.classList.contains('booting'));
  return p;
}

test('boot status: each answer leads to its first screen, and me: null is no identity', async () => {
  const cases = [
    [{ configured: false, connected: false }, [['showSignin'], ['loadPanel'], ['loadHome']], { demo: true }],
    [{ configured: true, connected: false, error: 'Server kantor tidak bisa dihubungi.' }, [['loadPanel'], ['loadHome']], { demo: false }],
    [{ configured: true, connected: true, me: null }, [['applyIdentity', null], ['applySwitchAdmin', null], ['loadPanel'], ['loadHome']], { demo: false }],
    [
      {
        configured: true,
        connected: true,
        me: { employee: { name: 'Rani' }, permissions: ['news.manage', 7], switch_admin: true, checked_in_today: true, checkin: { mood: 'tenang', word: 'Lega' } },
      },
      [['applyIdentity', { name: 'Rani' }], ['applySwitchAdmin', true], ['finishCheckin', 'tenang', 'Lega'], ['loadPanel'], ['loadHome']],
      { demo: false, perms: ['news.manage'], news: false, comm: true },
    ],
    [
      { configured: true, connected: true, me: { checked_in_today: true, checkin: { mood: 'bahagia' } } },
      [['applyIdentity', null], ['applySwitchAdmin', null], ['loadPanel'], ['loadHome']],
      { demo: false },
    ],
  ];
  for (const [status, hooks, expect] of cases) {
    const p = await bootWith(status);
    try {
      const seen = await p.page.evaluate(() => JSON.parse(JSON.stringify(window.__seen, (k, v) => (v === undefined ? null : v))));
      assert.deepEqual(seen, hooks, JSON.stringify(status));
      const r = await p.portal((P) => ({
        demo: P.demoMode(),
        perms: P.MY_PERMS,
        news: document.getElementById('news-manage-btn').hidden,
        comm: document.getElementById('comm-manage-btn').hidden,
      }));
      assert.equal(r.demo, expect.demo);
      if (expect.perms) assert.deepEqual([r.perms, r.news, r.comm], [expect.perms, expect.news, expect.comm]);
      assert.deepEqual(p.errors.map(String), []);
    } finally {
      await p.close();
    }
  }
});

test('a failed status call starts the page on sample data without an error', async () => {
  const p = await openPage(browser, { url: await builtinUrl(), host: { answers: { portal_status: { fail: 'Command portal_status not allowed by ACL' } } } });
  try {
    await p.page.waitForFunction(() => !document.documentElement.classList.contains('booting'));
    const r = await p.portal(async (P) => ({ demo: P.demoMode(), news: (await P.api('GET', '/news?limit=2')).items.length }));
    assert.deepEqual(r, { demo: true, news: 2 });
  } finally {
    await p.close();
  }
});

test('api waits for the status before it asks the server', async () => {
  const p = await openPage(browser, {
    url: await builtinUrl(),
    host: { answers: { portal_status: { ok: { configured: true, connected: true, me: {} }, wait: true }, portal_api: { ok: { fine: true } } } },
  });
  try {
    await p.page.waitForFunction(() => window.__portal);
    await p.page.evaluate(() => {
      window.__answer = null;
      window.__portal.api('GET', '/anything').then((r) => (window.__answer = r));
    });
    await p.page.waitForTimeout(200);
    assert.ok(!(await p.hostCalls()).some((c) => c.command === 'portal_api'), 'nothing before the status');
    await p.release('portal_status');
    await p.page.waitForFunction(() => window.__answer);
    const call = (await p.hostCalls()).find((c) => c.command === 'portal_api' && c.args.path === '/anything');
    assert.deepEqual(call.args, { method: 'GET', path: '/anything', body: null });
  } finally {
    await p.close();
  }
});
