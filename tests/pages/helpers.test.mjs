// Display helpers: escaping and the safe markdown against hostile text, dates, overlays, links and watchers.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { esc, photoUrl, safeColor, safeUrl, fmtN, rp, initials } from '../../web/ui/text.js';
import { md, mdItems } from '../../web/ui/md.js';
import { illus, emojiIllus } from '../../web/shell/illus.js';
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

const XSS = [
  '<script>window.__pwned=1</script>',
  '<img src=x onerror="window.__pwned=2">',
  '"><svg onload=window.__pwned=3>',
  "' onmouseover='window.__pwned=4",
  '[klik](javascript:window.__pwned=5)',
  '[klik](https://contoh.id/" onclick="window.__pwned=6)',
  '**<iframe src="javascript:window.__pwned=7">**',
  '# <b onclick=window.__pwned=8>judul</b>',
  '- <a href="javascript:window.__pwned=9">x</a>',
  '&lt;script&gt;',
];

test('esc and md: hostile text shows literally and nothing runs', async () => {
  const p = await openPage(browser, { url: await builtinUrl() });
  try {
    const r = await p.page.evaluate((list) => {
      const P = window.__portal;
      const out = [];
      for (const t of list) {
        const a = document.createElement('div');
        a.innerHTML = P.esc(t);
        const b = document.createElement('div');
        b.className = 'md';
        b.innerHTML = P.md(t);
        document.body.append(a, b);
        for (const el of b.querySelectorAll('*')) el.dispatchEvent(new MouseEvent('mouseover', { bubbles: true }));
        out.push({
          escText: a.textContent,
          mdText: b.textContent.replace(/\s+/g, ''),
          tags: [...b.querySelectorAll('*')].map((e) => e.tagName.toLowerCase()).sort(),
          hrefs: [...b.querySelectorAll('a')].map((x) => x.getAttribute('href')),
          handlers: [...b.querySelectorAll('*')].flatMap((e) => [...e.attributes].map((x) => x.name)).filter((n) => n.startsWith('on')),
        });
      }
      return out;
    }, XSS);
    await p.page.waitForTimeout(300);
    assert.equal(await p.page.evaluate(() => window.__pwned), undefined);
    const allowed = new Set(['p', 'h2', 'b', 'i', 'ul', 'li', 'a', 'br']);
    r.forEach((x, i) => {
      assert.equal(x.escText, XSS[i], 'esc keeps the text: ' + XSS[i]);
      assert.deepEqual(x.handlers, [], XSS[i]);
      for (const t of x.tags) assert.ok(allowed.has(t), t + ' from ' + XSS[i]);
      for (const h of x.hrefs) assert.match(h, /^https:\/\/contoh\.id\/[^"]*$/);
    });
    assert.equal(r[0].mdText, '<script>window.__pwned=1</script>');
    assert.equal(r[4].hrefs.length, 0, 'a javascript: link stays text');
    assert.equal(r[9].escText, '&lt;script&gt;');
  } finally {
    await p.close();
  }
});

test('md structure: headings, lists, links, bold and italic', () => {
  assert.equal(md('# Judul'), '<h2>Judul</h2>');
  assert.equal(md('## A\n### B\n#### C\n##### D'), '<h3>A</h3><h4>B</h4><h4>C</h4><p>##### D</p>');
  assert.equal(md('satu\ndua\n\ntiga'), '<p>satu<br>dua</p><p>tiga</p>');
  assert.equal(md('- a\n* b\nlanjut\n1. c\n2) d'), '<ul><li>a</li><li>b lanjut</li></ul><ol><li>c</li><li>d</li></ol>');
  assert.equal(
    md('Baca [di sini](https://contoh.id/a?b=1&c=2) dan [itu](ftp://x.id)'),
    '<p>Baca <a class="ext" rel="noopener" href="https://contoh.id/a?b=1&amp;c=2">di sini</a> dan [itu](ftp://x.id)</p>',
  );
  assert.equal(md('**tebal** dan *miring* tapi 2*3*4 dan * bukan*'), '<p><b>tebal</b> dan <i>miring</i> tapi 2*3*4 dan * bukan*</p>');
  assert.equal(md('2026 jadi tahun baik\n3.5 persen naik'), '<p>2026 jadi tahun baik<br>3.5 persen naik</p>', 'a number alone is no list marker');
  assert.equal(
    md('[**Baca** ini](https://contoh.id/**a**/*b*) lalu *itu*'),
    '<p><a class="ext" rel="noopener" href="https://contoh.id/**a**/*b*"><b>Baca</b> ini</a> lalu <i>itu</i></p>',
    'bold and italic never change a link address',
  );
  assert.deepEqual(mdItems('Pilihan:\n- satu\n- dua'), { intro: 'Pilihan:', items: ['satu', 'dua'] });
  assert.equal(mdItems('a\nb\n- c'), null);
  assert.equal(mdItems('hanya teks'), null);
});

test('value filters: esc, photoUrl, safeUrl, safeColor, numbers, initials', () => {
  assert.equal(esc(`&<>"'`), '&amp;&lt;&gt;&quot;&#39;');
  assert.equal(esc(0), '0');
  assert.equal(esc(null) + esc(undefined), '');
  const photos = [
    ['https://cdn.contoh.id/a.jpg', true],
    ['HTTP://x.id/a.png', true],
    ['blob:https://x.id/123', true],
    ['data:image/png;base64,iVBORw0KGgo=', true],
    ['DATA:IMAGE/JPEG;BASE64,/9j/4AAQ', true],
    ['data:image/svg+xml;base64,PHN2Zz4=', false],
    ['data:text/html;base64,PHNjcmlwdD4=', false],
    ['javascript:alert(1)', false],
    ['//evil.id/a.png', false],
    ['/relative.png', false],
  ];
  for (const [u, ok] of photos) assert.equal(photoUrl(u), ok ? u : '', u);
  assert.equal(safeUrl('JavaScript:alert(1)'), '');
  assert.equal(safeUrl('HTTPS://contoh.id'), 'HTTPS://contoh.id');
  assert.equal(safeColor('#0b8537', '#000000'), '#0b8537');
  for (const c of ['red', '#fff', '#12345g', '#123456;background:url(x)', null]) assert.equal(safeColor(c, '#000000'), '#000000', String(c));
  assert.equal(fmtN(1234567), '1.234.567');
  assert.equal(fmtN(undefined), '0');
  assert.equal(rp(25000), 'Rp25.000');
  assert.equal(initials('  rani kusuma wardani '), 'RK');
  const colourOf = (html) => /style="--c:([^"]*)"/.exec(html)[1];
  assert.equal(colourOf(illus('star', 'red;background:url(https://x.id/t)')), '#0B8537');
  assert.equal(colourOf(illus('star', '#123ABC')), '#123ABC');
  assert.equal(colourOf(illus('star', 'var(--accent)')), 'var(--accent)');
  assert.equal(colourOf(emojiIllus('🥈', '#000000')), '#9AA3AE');
  assert.equal(initials(''), '?');
});

test('dates and relative times in Jakarta time', async () => {
  const p = await openPage(browser, { url: await builtinUrl(), time: '2026-10-08T10:00:00+07:00' });
  try {
    const r = await p.portal((P) => {
      const at = (iso) => P.ago(iso);
      return {
        agoCases: [
          at('2026-10-08T09:59:01+07:00'),
          at('2026-10-08T10:05:00+07:00'),
          at('2026-10-08T09:30:00+07:00'),
          at('2026-10-08T08:59:00+07:00'),
          at('2026-10-07T23:00:00+07:00'),
          at('2026-10-04T10:00:00+07:00'),
          at('2026-09-30T10:00:00+07:00'),
          at('2025-12-30T10:00:00+07:00'),
          at('bukan waktu'),
        ],
        until: ['2026-10-07', '2026-10-08', '2026-10-09', '2026-10-15', '2026-10-16'].map(P.untilText),
        ranges: [
          P.dateRange('2026-10-08', ''),
          P.dateRange('2026-10-08', '2026-10-10'),
          P.dateRange('2026-10-30', '2026-11-02'),
          P.dateRange('2026-12-30', '2027-01-02'),
        ],
        misc: [P.shortDate('2026-10-08'), P.longDate('2026-10-08', false), P.dayName('2026-10-08'), P.hhmm('09:05:00'), P.dayDiff('2026-10-01'), P.clock(new Date())],
      };
    });
    assert.deepEqual(r.agoCases, ['baru saja', 'baru saja', '30 menit lalu', '1 jam lalu', 'kemarin', '4 hari lalu', '30 Sep', '30 Des 2025', '']);
    assert.deepEqual(r.until, ['Ditutup 7 Okt', 'Tutup hari ini', 'Tutup besok', 'Tutup 7 hari lagi', 'Tutup 16 Okt']);
    assert.deepEqual(r.ranges, ['8 Oktober 2026', '8–10 Oktober 2026', '30 Oktober – 2 November 2026', '30 Desember 2026 – 2 Januari 2027']);
    assert.deepEqual(r.misc, ['8 Okt', '8 Oktober', 'Kamis', '09.05', -7, '10.00']);
  } finally {
    await p.close();
  }
});

test('toast and confirmation take text, never markup; the confirmation answers once', async () => {
  const p = await openPage(browser, { url: await builtinUrl() });
  try {
    await p.portal((P) => P.toast('<b onmouseover=x>Tersimpan</b>', 'ok'));
    assert.deepEqual(await p.page.evaluate(() => [document.getElementById('toast').textContent, document.getElementById('toast').children.length, document.getElementById('toast').className]), [
      '<b onmouseover=x>Tersimpan</b>',
      0,
      'toast show ok',
    ]);
    await p.page.evaluate(() => {
      window.__answers = [];
      window.__portal.ask('<i>Hapus?</i>', '<img src=x onerror=alert(1)>', 'Hapus').then((v) => window.__answers.push(v));
    });
    const shown = await p.page.evaluate(() => [
      document.getElementById('ask-title').textContent,
      document.getElementById('ask-text').innerHTML,
      document.getElementById('ask-yes').textContent,
      document.activeElement.id,
    ]);
    assert.deepEqual(shown, ['<i>Hapus?</i>', '&lt;img src=x onerror=alert(1)&gt;', 'Hapus', 'ask-no']);
    await p.page.click('#ask-yes');
    await p.page.evaluate(() => {
      window.__portal.ask('Lagi?').then((v) => window.__answers.push(v));
    });
    assert.equal(await p.page.evaluate(() => document.getElementById('ask-yes').textContent), 'Ya');
    await p.page.keyboard.press('Escape');
    assert.deepEqual(await p.page.evaluate(() => [window.__answers, document.getElementById('ask').hidden]), [[true, false], true]);
  } finally {
    await p.close();
  }
});

test('avatars: escaped initials, filtered photo, and the initials again when the photo fails', async () => {
  const p = await openPage(browser, { url: server.url });
  try {
    await p.page.evaluate((u) => {
      const P = window.__portal;
      document.body.insertAdjacentHTML('beforeend', `<div id="av1">${P.avatar('<x> Lee', 40, u)}</div><div id="av2">${P.avatar('Ana', 0, 'javascript:alert(1)')}</div>`);
    }, server.origin + '/app/tidak-ada.png'); // answered with the portal page, which is no picture
    await p.page.waitForFunction(() => !document.querySelector('#av1 img'));
    const r = await p.page.evaluate(() => [
      document.querySelector('#av1 .avatar').textContent,
      document.querySelector('#av1 .avatar').classList.contains('has-photo'),
      document.querySelector('#av1 .avatar').style.width,
      document.querySelector('#av2 img'),
    ]);
    assert.deepEqual(r, ['<L', false, '40px', null]);
  } finally {
    await p.close();
  }
});

test('emoji picker: a full field refuses, recent emoji keep 16 without repeats', async () => {
  const p = await openPage(browser, { url: await builtinUrl() });
  try {
    const r = await p.page.evaluate(() => {
      const P = window.__portal;
      for (const id of ['welcome', 'signin']) document.getElementById(id).hidden = true;
      document.body.insertAdjacentHTML('beforeend', '<form><textarea id="t" maxlength="2000"></textarea><button type="button" id="eb" data-emoji-comment>e</button></form>');
      const t = document.getElementById('t');
      t.value = 'x'.repeat(1999);
      const full = P.insertEmoji(t, '😀');
      t.value = 'ab';
      t.setSelectionRange(1, 1);
      const fits = P.insertEmoji(t, '😀');
      localStorage.setItem('portal-emoji-recent', JSON.stringify(Array.from({ length: 16 }, (_, i) => String.fromCodePoint(0x1f600 + i))));
      P.rememberEmoji('🍀');
      const afterNew = P.recentEmoji();
      P.rememberEmoji('😃');
      const afterOld = P.recentEmoji();
      return { full, fits, value: t.value, caret: t.selectionStart, newLen: afterNew.length, newFirst: afterNew[0], dropped: afterNew.includes('😏'), oldFirst: afterOld[0], oldCount: afterOld.filter((e) => e === '😃').length };
    });
    assert.deepEqual(r, { full: false, fits: true, value: 'a😀b', caret: 3, newLen: 16, newFirst: '🍀', dropped: false, oldFirst: '😃', oldCount: 1 });
    await p.page.click('#eb');
    assert.equal(await p.page.evaluate(() => document.querySelector('#emoji-pop .emo-tab').title), 'Terakhir');
    await p.page.click('#emoji-pop .emo-pick');
    assert.equal(await p.page.evaluate(() => document.getElementById('t').value), 'a😀😃b', 'the first recent emoji goes in at the caret');
    await p.page.keyboard.press('Escape');
    assert.equal(await p.page.evaluate(() => document.getElementById('emoji-pop').hidden), true);
  } finally {
    await p.close();
  }
});

test('outside links: the native command in the desktop program, a failure toast with its reason', async () => {
  const p = await openPage(browser, { url: await builtinUrl(), host: { answers: { open_external: { fail: 'Command open_external not allowed by ACL' } } } });
  try {
    await p.page.waitForFunction(() => document.getElementById('app-version').textContent !== '');
    await p.clearOverlays();
    await p.page.evaluate(() => {
      document.body.insertAdjacentHTML('beforeend', '<a id="x1" data-ext="https://contoh.id/a">a</a><div class="md" id="m"></div>');
      document.getElementById('m').innerHTML = window.__portal.md('[b](https://contoh.id/b)');
      window.__portal.openExternal('file:///etc/passwd');
    });
    await p.page.click('#x1');
    await p.page.click('#m a');
    const urls = (await p.hostCalls()).filter((c) => c.command === 'open_external').map((c) => c.args.url);
    assert.deepEqual(urls, ['https://contoh.id/a', 'https://contoh.id/b']);
    await p.page.waitForFunction(() => !document.getElementById('toast').hidden);
    assert.equal(
      await p.page.evaluate(() => document.getElementById('toast').textContent),
      'Link belum bisa dibuka (App desktop 0.4.6: Command open_external not allowed by ACL). Pasang app versi terbaru dari portal.pelicorva.id/unduh/desktop.',
    );
  } finally {
    await p.close();
  }
});

test('desktop update notices: the installing bar and the failure toast', async () => {
  const p = await openPage(browser, { url: await builtinUrl(), host: true });
  try {
    await p.page.waitForFunction(() => window.__host.listeners.has('desktop-update'));
    await p.emit('desktop-update', { stage: 'installing', version: '<0.4.7>' });
    assert.equal(await p.page.evaluate(() => document.getElementById('update-bar').textContent), 'Memperbarui app ke versi <0.4.7>. App akan terbuka lagi sebentar lagi…');
    await p.emit('desktop-update', { stage: 'failed', version: '0.4.7', message: 'x'.repeat(200) });
    assert.equal(
      await p.page.evaluate(() => document.getElementById('toast').textContent),
      'Pembaruan app gagal dipasang: ' + 'x'.repeat(140) + '. Pasang manual dari portal.pelicorva.id/unduh/desktop.',
    );
    await p.emit('desktop-update', { stage: 'other' });
  } finally {
    await p.close();
  }
});

test('page-update watcher: a changed file offers a reload once; a hidden tab reloads unless someone types', async () => {
  for (const f of ['/app/app.js', '/app/app.css', '/app/bridge.js', '/app/']) server.setStamp(f, { lastModified: 'Wed, 07 Oct 2026 08:00:00 GMT' });
  const heads = () => server.log.filter((r) => r.method === 'HEAD').length;
  const before = heads();
  const p = await openPage(browser, { url: server.url });
  try {
    await p.page.waitForLoadState('networkidle');
    assert.equal(heads() - before, 4, 'one stamp at load');
    server.setStamp('/app/app.js', { etag: '"v2"' });
    await p.page.evaluate(() => window.dispatchEvent(new Event('online')));
    await p.page.waitForSelector('#update-bar');
    await p.page.evaluate(() => window.dispatchEvent(new Event('online')));
    await p.page.waitForLoadState('networkidle');
    assert.deepEqual(await p.page.evaluate(() => [document.querySelectorAll('#update-bar').length, document.getElementById('update-bar').textContent]), [1, 'Portal sudah diperbarui.Muat ulang']);

    // Hidden with unsent text: no reload. Hidden and nothing typed: reload at once.
    await p.page.evaluate(() => {
      window.__stay = true;
      document.body.insertAdjacentHTML('beforeend', '<textarea id="draft" style="position:fixed;top:0">belum terkirim</textarea>');
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await p.page.waitForTimeout(300);
    assert.equal(await p.page.evaluate(() => window.__stay), true);
    await Promise.all([
      p.page.waitForEvent('load'),
      p.page.evaluate(() => {
        document.getElementById('draft').value = '  ';
        document.dispatchEvent(new Event('visibilitychange'));
      }),
    ]);
    assert.equal(await p.page.evaluate(() => window.__stay), undefined, 'the page reloaded');
  } finally {
    for (const f of ['/app/app.js', '/app/app.css', '/app/bridge.js', '/app/']) server.setStamp(f, {});
    await p.close();
  }
});

test('lightbox: filtered sources, wrap-around steps, counter, and closing clears the picture', async () => {
  const p = await openPage(browser, { url: await builtinUrl() });
  try {
    const r = await p.page.evaluate(() => {
      const P = window.__portal;
      const img = () => document.getElementById('lb-img').getAttribute('src');
      const count = () => document.getElementById('lb-count').textContent;
      const out = [];
      P.openLightbox([]);
      out.push(document.getElementById('lightbox').hidden);
      P.openLightbox([{ url: 'https://contoh.id/1.jpg' }, { url: 'javascript:alert(1)' }, { url: 'https://contoh.id/3.jpg' }], 2);
      out.push([img(), count(), document.activeElement.id]);
      document.dispatchEvent(new KeyboardEvent('keydown', { key: 'ArrowRight' }));
      out.push([img(), count()]);
      document.dispatchEvent(new KeyboardEvent('keydown', { key: 'ArrowLeft' }));
      document.dispatchEvent(new KeyboardEvent('keydown', { key: 'ArrowLeft' }));
      out.push([img(), count()]);
      document.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape' }));
      out.push([document.getElementById('lightbox').hidden, img()]);
      P.openLightbox([{ url: 'https://contoh.id/1.jpg' }]);
      out.push([count(), document.getElementById('lb-prev').hidden, document.getElementById('lb-next').hidden]);
      return out;
    });
    assert.deepEqual(r, [
      true,
      ['https://contoh.id/3.jpg', '3 / 3', 'lb-close'],
      ['https://contoh.id/1.jpg', '1 / 3'],
      ['', '2 / 3'],
      [true, null],
      ['', true, true],
    ]);
  } finally {
    await p.close();
  }
});
