// The daily check-in: the gate and what opens it, the card's choices and answers, the tab's own check-in
// without an account, the week strip and the Mood Meter on a fixed clock.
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

const booted = (p) => p.page.waitForFunction(() => window.__portal && !document.documentElement.classList.contains('booting'));
const connected = (me) => ({ portal_status: { ok: { configured: true, connected: true, me: { employee: { id: 'e1', name: 'Rani K' }, ...me } } } });
const gate = (p) =>
  p.page.evaluate(() => ({
    welcome: !document.getElementById('welcome').hidden,
    gated: document.body.classList.contains('gated'),
    status: document.getElementById('status-mood').textContent,
  }));

test('the server already has today: a known mood opens the gate, an unknown one keeps it', async () => {
  for (const [mood, open, status] of [
    ['tenang', true, 'Check-in: Lega'],
    ['marah', false, 'Check-in belum diisi'],
  ]) {
    const p = await openPage(browser, { url: await builtinUrl(), host: { answers: connected({ checked_in_today: true, checkin: { mood, word: 'Lega' } }) } });
    try {
      await booted(p);
      assert.deepEqual(await gate(p), { welcome: !open, gated: !open, status }, mood);
    } finally {
      await p.close();
    }
  }
});

test('choosing and sending: the word chip toggles, a queued native answer still opens the gate', async () => {
  const p = await openPage(browser, {
    url: await builtinUrl(),
    host: { answers: { ...connected({ checked_in_today: false }), submit_checkin: { ok: { configured: true, sent: false, queued: true } } } },
  });
  try {
    await booted(p);
    const btn = () => p.page.evaluate(() => [document.getElementById('checkin-send').disabled, document.getElementById('checkin-send').textContent]);
    assert.deepEqual(await btn(), [true, 'Pilih perasaanmu dulu']);
    assert.equal(await p.page.evaluate(() => document.getElementById('mood-step').textContent), 'Bagaimana perasaanmu pagi ini?');
    assert.equal(await p.page.evaluate(() => document.querySelector('.selfie-step').hidden), true);

    // Ctrl+K only nudges the card while it is up.
    await p.page.keyboard.press('Control+k');
    assert.equal(await p.page.textContent('#checkin-hint'), 'Isi check-in dulu, setelah itu pencarian dan menu lain terbuka.');

    await p.page.click('#moods [data-mood="lelah"]');
    assert.deepEqual(await btn(), [false, 'Kirim check-in & masuk ke ruangmu'], 'no selfie needed: a mood is enough');
    const words = await p.page.$$eval('#mood-words .wchip', (l) => l.map((c) => c.textContent));
    assert.deepEqual(words, ['Capek', 'Sedih', 'Jenuh']);
    await p.page.click('#mood-words [data-word="Sedih"]');
    await p.page.click('#mood-words [data-word="Sedih"]');
    assert.equal(await p.page.$$eval('#mood-words [aria-pressed="true"]', (l) => l.length), 0);
    await p.page.fill('#mood-note', 'Rapat panjang');
    await p.page.click('#checkin-send');
    await p.page.waitForFunction(() => document.getElementById('welcome').hidden);
    const call = (await p.hostCalls()).find((c) => c.command === 'submit_checkin');
    assert.deepEqual(call.args, { mood: 'lelah', word: null, note: 'Rapat panjang', selfie: null });
    assert.deepEqual(await gate(p), { welcome: false, gated: false, status: 'Check-in: Lelah · belum terkirim, dicoba lagi otomatis' });
    assert.equal(await p.page.evaluate(() => window.__portal.viewRestored), true);
  } finally {
    await p.close();
  }
});

test('web version: an unsent check-in keeps the gate with the reason, the next try gets through', async () => {
  const p = await openPage(browser, { url: server.url, storage: { local: { 'portal-token': 'tok-valid' } } });
  try {
    await p.page.waitForFunction(() => window.__portal && window.__portal.serverLive);
    server.script('POST', '/api/ingest/checkins', { status: 503, json: { error: { message: 'Basis data sibuk.' } } }, 1);
    await p.page.click('#moods [data-mood="semangat"]');
    await p.page.click('#mood-words [data-word="Optimis"]');
    await p.page.click('#checkin-send');
    await p.page.waitForFunction(() => document.getElementById('checkin-hint').textContent !== '');
    assert.equal(await p.page.textContent('#checkin-hint'), 'Check-in belum terkirim: Basis data sibuk. Coba lagi.');
    assert.deepEqual(await p.page.evaluate(() => [document.getElementById('checkin-send').disabled, document.getElementById('checkin-send').textContent]), [false, 'Kirim check-in & masuk ke ruangmu']);
    assert.equal((await gate(p)).welcome, true);

    await p.page.click('#checkin-send');
    await p.page.waitForFunction(() => document.getElementById('welcome').hidden);
    const body = server.state.checkins.at(-1);
    assert.equal(body.mood, 'semangat');
    assert.equal(body.word, 'Optimis');
    assert.equal(body.face_verified, false);
    assert.equal(body.selfie_jpeg_base64, null);
    assert.equal((await gate(p)).status, 'Check-in: Optimis');
  } finally {
    await p.close();
  }
});

test('an unsent answer without a reason still reads as a sentence, never "undefined"', async () => {
  const p = await openPage(browser, {
    url: await builtinUrl(),
    host: { answers: { ...connected({ checked_in_today: false }), submit_checkin: { ok: { configured: true, sent: false, queued: false } } } },
  });
  try {
    await booted(p);
    await p.page.click('#moods [data-mood="biasa"]');
    await p.page.click('#checkin-send');
    await p.page.waitForFunction(() => document.getElementById('checkin-hint').textContent !== '');
    assert.equal(await p.page.textContent('#checkin-hint'), 'Check-in belum terkirim: Terjadi galat. Coba lagi.');
    assert.equal((await gate(p)).welcome, true);
  } finally {
    await p.close();
  }
});

test('without an account the tab keeps its check-in for the day; a new tab asks again', async () => {
  const url = await builtinUrl();
  const answers = { portal_status: { ok: { configured: false, connected: false } }, submit_checkin: { ok: { configured: false, sent: false } } };
  const p = await openPage(browser, { url, host: { answers }, time: '2026-10-08T09:00:00+07:00', storage: { session: { 'portal-demo': 'karyawan' } } });
  try {
    await booted(p);
    await p.page.click('#moods [data-mood="tenang"]');
    await p.page.click('#checkin-send');
    await p.page.waitForFunction(() => document.getElementById('welcome').hidden);
    assert.deepEqual(JSON.parse(await p.page.evaluate(() => sessionStorage.getItem('portal-demo-checkin'))), { day: '2026-10-8', mood: 'tenang', word: null });
    await p.page.reload();
    await booted(p);
    assert.equal((await gate(p)).welcome, false, 'the same tab skips the card');
  } finally {
    await p.close();
  }
  const q = await openPage(browser, { url, host: { answers }, time: '2026-10-08T09:00:00+07:00', storage: { session: { 'portal-demo': 'karyawan' } } });
  try {
    await booted(q);
    assert.equal((await gate(q)).welcome, true);
  } finally {
    await q.close();
  }
});

test('emoji style: a click stores it and redraws the mood pictures; an unknown stored style is ignored', async () => {
  const p = await openPage(browser, { url: await builtinUrl(), host: { answers: connected({}) }, storage: { local: { 'varir-emoji': 'hantu' } } });
  try {
    await booted(p);
    const src = () => p.page.$eval('#moods [data-mood="biasa"] img', (i) => i.getAttribute('src'));
    assert.equal(await src(), 'moods/tovik/biasa-head.png');
    await p.page.click('.style-pick.compact [data-style="kucing"]');
    assert.equal(await src(), 'moods/kucing/biasa.svg');
    assert.equal(await p.page.evaluate(() => localStorage.getItem('varir-emoji')), 'kucing');
    assert.equal(await p.page.$eval('.style-opt[data-style="kucing"]', (b) => [b.getAttribute('aria-pressed'), b.getAttribute('aria-label')].join('|')), 'true|Gaya emoji Kucing');
  } finally {
    await p.close();
  }
});

test('week strip on a Sunday shows the past Monday to Friday, without future days', async () => {
  const p = await openPage(browser, { url: await builtinUrl(), host: { answers: connected({}) }, time: '2026-10-11T10:00:00+07:00' });
  try {
    await booted(p);
    const days = await p.page.evaluate(() => window.__checkin.weekDays(new Date()).map((d) => d.getDate()));
    assert.deepEqual(days, [5, 6, 7, 8, 9]);
    const tips = await p.page.evaluate(() => {
      const box = document.createElement('div');
      box.id = 'week';
      document.body.append(box);
      window.__checkin.checkin.weekMoods['2026-10-07'] = 'biasa';
      window.__checkin.setEmojiStyle('tovik');
      return [...box.querySelectorAll('.wk')].map((w) => w.title + (w.querySelector('.future') ? '/future' : ''));
    });
    assert.deepEqual(tips, ['Sen: belum check-in', 'Sel: belum check-in', 'Rab: Biasa', 'Kam: belum check-in', 'Jum: belum check-in']);
  } finally {
    await p.close();
  }
});

test('Mood Meter: statistics, the care card threshold, ties and a range across the year', async () => {
  const p = await openPage(browser, { url: await builtinUrl(), host: { answers: connected({}) }, time: '2026-01-20T10:00:00+07:00' });
  try {
    await booted(p);
    const r = await p.page.evaluate(() => {
      const C = window.__checkin;
      const now = new Date();
      const view = (data, days = 30) => {
        const box = document.createElement('div');
        box.innerHTML = C.renderMeter(data, days, now);
        return box;
      };
      const counts = (t, l, b, te, s) => ({ tegang: t, lelah: l, biasa: b, tenang: te, semangat: s });
      const warm = (c) => view({ days: [], counts: c, streak: 0 }).querySelector('.mm-care').classList.contains('warm');
      const tie = view({ days: [], counts: counts(0, 2, 0, 0, 2), streak: 3 });
      const empty = view({ days: [], counts: {}, streak: 0 });
      const wide = view({ days: [{ day: '2026-01-19', mood: 'tenang', word: 'Lega' }, { day: '2025-11-03', mood: 'ungu' }], counts: counts(0, 0, 0, 1, 0), streak: 1 }, 90);
      const cell = (box, tip) => [...box.querySelectorAll('.mm-day')].find((c) => c.title === tip);
      return {
        warm40: warm(counts(3, 1, 0, 6, 0)),
        warm375: warm(counts(3, 0, 0, 5, 0)),
        most: tie.querySelectorAll('.mm-stat b')[3].textContent,
        streak: tie.querySelectorAll('.mm-stat b')[1].textContent,
        emptyMost: empty.querySelectorAll('.mm-stat b')[3].textContent,
        emptySpread: empty.querySelector('.mm-spread .empty-box b').textContent,
        months: [...wide.querySelectorAll('.mm-month h4')].map((h) => h.textContent),
        has: cell(wide, '19 Jan: Tenang · Lega').className,
        unknown: cell(wide, '3 Nov: belum check-in').className,
        out: cell(wide, '21 Jan').className,
        total: wide.querySelectorAll('.mm-stat span span')[2].textContent,
        rows: [...wide.querySelectorAll('.mm-row-n')].map((n) => n.textContent),
      };
    });
    assert.equal(r.warm40, true);
    assert.equal(r.warm375, false);
    assert.equal(r.most, 'Lelah', 'a tie goes to the less comfortable mood');
    assert.equal(r.streak, '3 hari');
    assert.equal(r.emptyMost, '–');
    assert.equal(r.emptySpread, 'Belum ada check-in');
    assert.deepEqual(r.months, ['Oktober 2025', 'November 2025', 'Desember 2025', 'Januari 2026']);
    assert.equal(r.has, 'mm-day has');
    assert.equal(r.unknown, 'mm-day');
    assert.equal(r.out, 'mm-day out');
    assert.equal(r.total, 'Check-in dalam 90 hari');
    assert.deepEqual(r.rows, ['0 · 0%', '1 · 100%', '0 · 0%', '0 · 0%', '0 · 0%']);
  } finally {
    await p.close();
  }
});

test('Mood Meter view on sample data: the range buttons switch between 30 and 90 days', async () => {
  const p = await openPage(browser, { url: (await builtinUrl()) + '#mood-meter' });
  try {
    await p.page.waitForFunction(() => document.querySelector('#mood-body .mm-stats'));
    assert.equal(await p.page.$eval('#mood-range [aria-pressed="true"]', (b) => b.textContent), '30 hari');
    assert.equal(await p.page.$eval('#mood-body .mm-stat', (s) => s.textContent), 'SemangatHari ini', 'the preview checked in with semangat');
    await p.page.click('#mood-range [data-days="90"]');
    await p.page.waitForFunction(() => document.querySelectorAll('#mood-body .mm-month').length >= 3);
    assert.equal(await p.page.evaluate(() => sessionStorage.getItem('portal-mood-days')), '90');
    assert.equal(await p.page.$eval('#mood-range [aria-pressed="true"]', (b) => b.textContent), '90 hari');
  } finally {
    await p.close();
  }
});
