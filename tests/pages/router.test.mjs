// The view router, addresses and tab memory, keys, the head script and the boot state.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { appBase } from '../../web/shell/app-base.js';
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

const where = (p) => p.page.evaluate(() => location.pathname + location.search);
const ready = (p) => p.page.waitForFunction(() => window.__portal && !document.documentElement.classList.contains('booting'));

/** Counts loader calls of every view. */
function countLoads(p) {
  return p.page.evaluate(() => {
    window.__loads = [];
    const table = window.__portal.VIEW_LOAD;
    for (const v of window.__portal.VIEWS) table[v] = (id) => window.__loads.push([v, id]);
  });
}

test('APP_BASE: the part ending in /app/, else up to the last slash', () => {
  assert.equal(appBase('/app/'), '/app/');
  assert.equal(appBase('/portal/app/berita'), '/portal/app/');
  assert.equal(appBase('/index.html'), '/');
  assert.equal(appBase('/x/y/index.html'), '/x/y/');
});

test('go with web routes: addresses, history, the same view again, names that are no view', async () => {
  const p = await openPage(browser, { url: server.url + '?theme=dark' });
  try {
    await ready(p);
    await countLoads(p);
    const len = () => p.page.evaluate(() => history.length);
    const start = await len();
    await p.portal((P) => P.go('berita', undefined, '42'));
    assert.equal(await where(p), '/app/berita?theme=dark&id=42');
    assert.equal(await len(), start + 1);
    assert.equal(await p.page.title(), 'Berita · Pelicorva Portal');
    await p.page.evaluate(() => (document.querySelector('#view-berita .view-body').scrollTop = 0));
    await p.portal((P) => P.go('berita', undefined, '42'));
    assert.equal(await len(), start + 1, 'the same view and id replace');
    await p.portal((P) => P.go('berita', undefined, '43'));
    assert.equal(await where(p), '/app/berita?theme=dark&id=43');
    await p.portal((P) => P.go('kalender'));
    assert.equal(await where(p), '/app/kalender?theme=dark');
    for (const [asked, shown] of [['aktivitas', 'beranda'], ['nope', 'beranda'], ['curhat-tovik', 'ask-tovik']]) {
      await p.portal((P, v) => P.go(v), asked);
      assert.equal(await p.portal((P) => P.currentView), shown, asked);
    }
    assert.equal(await where(p), '/app/ask-tovik?theme=dark');
    await p.portal((P) => P.go('beranda'));
    assert.equal(await where(p), '/app/?theme=dark');
    assert.equal(await p.page.title(), 'Pelicorva Portal');
    const loads = await p.page.evaluate(() => window.__loads);
    assert.deepEqual(loads.slice(0, 4), [['berita', '42'], ['berita', '42'], ['berita', '43'], ['kalender', null]]);
    const r = await p.page.evaluate(() => ({
      active: [...document.querySelectorAll('main .view.active')].map((s) => s.id),
      nav: [...document.querySelectorAll('.nav.active')].map((n) => n.getAttribute('data-go')),
      view: sessionStorage.getItem('portal-view'),
      id: sessionStorage.getItem('portal-view-id'),
    }));
    assert.deepEqual(r, { active: ['view-beranda'], nav: ['beranda'], view: 'beranda', id: null });
  } finally {
    await p.close();
  }
});

test('back and forward wait for the first check-in, then follow the address', async () => {
  const p = await openPage(browser, { url: server.url });
  try {
    await ready(p);
    await p.portal((P) => P.go('berita'));
    await p.portal((P) => P.go('kontak'));
    await p.page.goBack();
    await p.page.waitForTimeout(100);
    assert.equal(await p.portal((P) => P.currentView), 'kontak', 'nothing happens before the check-in');
    await p.portal((P) => P.restoreView());
    assert.equal(await p.portal((P) => P.currentView), 'berita');
    await p.portal((P) => P.go('survei'));
    await p.page.goBack();
    await p.page.waitForFunction(() => window.__portal.currentView === 'berita');
    assert.equal(await where(p), '/app/berita');
  } finally {
    await p.close();
  }
});

test('restore: a deep link opens its view and id; a plain start opens the start preference', async () => {
  const deep = await openPage(browser, { url: server.url + 'kalender?id=ev5', storage: { local: { 'portal-prefs': '{"start":"berita"}' } } });
  try {
    await ready(deep);
    await deep.portal((P) => P.restoreView());
    assert.deepEqual(await deep.portal((P) => [P.currentView, P.currentId]), ['kalender', 'ev5']);
  } finally {
    await deep.close();
  }
  const plain = await openPage(browser, { url: server.url, storage: { local: { 'portal-prefs': '{"start":"berita"}' } } });
  try {
    await ready(plain);
    await plain.portal((P) => P.restoreView());
    assert.equal(await plain.portal((P) => P.currentView), 'berita');
    assert.equal(await where(plain), '/app/berita');
  } finally {
    await plain.close();
  }
});

test('/app becomes /app/ with its query and fragment before anything renders', async () => {
  const p = await openPage(browser, { url: server.origin + '/app?look=minimal#x' });
  try {
    await ready(p);
    assert.equal(await p.page.evaluate(() => location.pathname + location.search + location.hash), '/app/?look=minimal#x');
    assert.equal(await p.page.evaluate(() => document.documentElement.dataset.look), 'minimal');
  } finally {
    await p.close();
  }
});

test('without web routes the address stays and the tab remembers the view', async () => {
  const url = await builtinUrl();
  const p = await openPage(browser, { url, host: true });
  try {
    await ready(p);
    await p.portal((P) => P.go('berita', undefined, 'n2'));
    assert.equal(await p.page.url(), url);
    await p.page.reload();
    await ready(p);
    await p.portal((P) => P.restoreView());
    assert.deepEqual(await p.portal((P) => [P.currentView, P.currentId]), ['berita', 'n2']);
    assert.equal(await p.page.url(), url);
  } finally {
    await p.close();
  }
});

test('keys: shortcuts only with Ctrl alone and only after the check-in; Ctrl+K nudges the check-in first', async () => {
  const p = await openPage(browser, { url: await builtinUrl(), host: true });
  try {
    await ready(p);
    await p.page.evaluate(() => {
      window.__hooked = [];
      window.__portal.hooks.nudgeCheckin = () => window.__hooked.push('nudge');
      window.__portal.hooks.openPalette = () => window.__hooked.push('palette');
    });
    await p.page.keyboard.press('Control+2');
    assert.equal(await p.portal((P) => P.currentView), 'beranda', 'the check-in card is up');
    await p.page.keyboard.press('Control+k');
    await p.clearOverlays();
    await p.page.keyboard.press('Control+Shift+2');
    await p.page.keyboard.press('Alt+Control+2');
    assert.equal(await p.portal((P) => P.currentView), 'beranda');
    await p.page.keyboard.press('Control+2');
    assert.equal(await p.portal((P) => P.currentView), 'mood-meter');
    await p.page.keyboard.press('Control+9');
    assert.equal(await p.portal((P) => P.currentView), 'pengaturan');
    await p.page.keyboard.press('Control+K');
    await p.page.click('#search-open');
    assert.deepEqual(await p.page.evaluate(() => window.__hooked), ['nudge', 'palette', 'palette'], 'the search button opens the palette too');
    const tip = await p.page.evaluate(() => document.querySelector('.nav[data-go="kalender"]').title);
    assert.equal(tip, 'Kalender (Ctrl+5)');
  } finally {
    await p.close();
  }
});

test('clicks: data-go routes, disabled ones do not; the drawer and rail keep their labels', async () => {
  const p = await openPage(browser, { url: await builtinUrl(), host: true, viewport: { width: 800, height: 700 } });
  try {
    await ready(p);
    await p.clearOverlays();
    await p.page.evaluate(() => {
      document.body.insertAdjacentHTML('beforeend', '<a id="g1" href="#x" data-go="kontak" data-id="e3">x</a><button id="g2" disabled data-go="survei">y</button>');
    });
    await p.page.click('#g1');
    assert.deepEqual(await p.portal((P) => [P.currentView, P.currentId]), ['kontak', 'e3']);
    await p.page.evaluate(() => document.getElementById('g2').click());
    assert.equal(await p.portal((P) => P.currentView), 'kontak');

    await p.page.click('#nav-toggle');
    const open = await p.page.evaluate(() => {
      const t = document.getElementById('nav-toggle');
      return [document.body.classList.contains('nav-open'), t.getAttribute('aria-expanded'), t.getAttribute('aria-label'), document.getElementById('nav-back').hidden];
    });
    assert.deepEqual(open, [true, 'true', 'Tutup menu', false]);
    await p.page.keyboard.press('Escape');
    assert.equal(await p.page.evaluate(() => document.body.classList.contains('nav-open') || document.activeElement.id), 'nav-toggle');

    await p.portal((P) => P.setRail(true));
    const rail = await p.page.evaluate(() => [
      document.documentElement.classList.contains('rail'),
      localStorage.getItem('portal-side-rail'),
      document.getElementById('side-collapse').getAttribute('aria-label'),
    ]);
    assert.deepEqual(rail, [true, '1', 'Lebarkan menu samping']);
  } finally {
    await p.close();
  }
});

test('side rail: marks keep their class, and a settings row drawn later switches it', async () => {
  const p = await openPage(browser, { url: await builtinUrl(), host: true });
  try {
    await ready(p);
    await p.clearOverlays();
    await p.page.evaluate(() => {
      document.body.insertAdjacentHTML('beforeend', '<div id="seg-later"><button type="button" data-side-set="rail">r</button><button type="button" data-side-set="wide">w</button></div>');
    });
    const state = () =>
      p.page.evaluate(() => ({
        rail: document.documentElement.classList.contains('rail'),
        marks: [...document.querySelectorAll('#sidebar .ext-mark')].map((m) => getComputedStyle(m).display),
        on: [...document.querySelectorAll('#seg-later .on')].map((b) => b.textContent),
      }));
    assert.deepEqual(await state(), { rail: false, marks: ['block', 'block'], on: [] });
    await p.page.click('#seg-later [data-side-set="rail"]');
    assert.deepEqual(await state(), { rail: true, marks: ['none', 'none'], on: ['r'] });
    await p.page.click('#seg-later [data-side-set="wide"]');
    assert.deepEqual((await state()).rail, false);
  } finally {
    await p.close();
  }
});

test('head script: theme, look and display preferences, with broken or refused storage', async () => {
  const attrs = (p) =>
    p.page.evaluate(() => {
      const h = document.documentElement;
      return [h.dataset.theme, h.dataset.look, h.dataset.density, h.dataset.text, h.dataset.motion, h.dataset.homecols, h.dataset.hide, h.classList.contains('rail')];
    });
  const cases = [
    [{}, '', ['light', 'vivid', 'lega', 'normal', 'auto', '2', 'qa', false]],
    [{ 'portal-prefs': '{broken', 'varir-theme': 'dark' }, '', ['dark', 'vivid', 'lega', 'normal', 'auto', '2', 'qa', false]],
    [
      { 'portal-prefs': '{"density":"rapat","text":"besar","motion":"reduce","cols":"1","hide":[]}', 'varir-look': 'apple', 'portal-side-rail': '1' },
      '?theme=dark',
      ['dark', 'apple', 'rapat', 'besar', 'reduce', '1', '', true],
    ],
    [{ 'portal-prefs': '{"hide":["qa","bday"]}', 'varir-theme': 'dark' }, '?theme=light&look=minimal', ['light', 'minimal', 'lega', 'normal', 'auto', '2', 'qa bday', false]],
  ];
  for (const [local, query, expected] of cases) {
    const p = await openPage(browser, { url: server.url + query, storage: { local } });
    try {
      assert.deepEqual(await attrs(p), expected, JSON.stringify(local) + query);
    } finally {
      await p.close();
    }
  }
  const refused = await openPage(browser, {});
  try {
    await refused.context.addInitScript(() => {
      Object.defineProperty(window, 'localStorage', { get() { throw new Error('refused'); } });
      Object.defineProperty(window, 'sessionStorage', { get() { throw new Error('refused'); } });
    });
    await refused.page.goto(server.url);
    await ready(refused);
    assert.deepEqual(await attrs(refused), ['light', 'vivid', 'lega', 'normal', 'auto', '2', 'qa', false]);
    await refused.portal((P) => P.go('berita'));
    assert.deepEqual(refused.errors.map(String), []);
  } finally {
    await refused.close();
  }
});

test('a status that never answers still shows the page after 4 seconds', async () => {
  const p = await openPage(browser, { url: await builtinUrl(), host: { answers: { portal_status: { hang: true } } }, time: '2026-10-08T08:00:00+07:00', clock: 'paused' });
  try {
    assert.equal(await p.page.evaluate(() => document.documentElement.classList.contains('booting')), true);
    await p.page.clock.runFor(3900);
    assert.equal(await p.page.evaluate(() => document.documentElement.classList.contains('booting')), true);
    await p.page.clock.runFor(200);
    assert.equal(await p.page.evaluate(() => document.documentElement.classList.contains('booting')), false);
  } finally {
    await p.close();
  }
});

test('the search button asks for the check-in only while the page is gated', async () => {
  const p = await openPage(browser, { url: await builtinUrl() });
  try {
    assert.equal(await p.page.getAttribute('#search-open', 'title'), 'Isi check-in dulu untuk mulai mencari');
    await p.page.evaluate(() => document.body.classList.remove('gated'));
    assert.equal(await p.page.getAttribute('#search-open', 'title'), null);
  } finally {
    await p.close();
  }
});
