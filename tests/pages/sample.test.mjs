// The sample layer: its routes and refusals, and the pages opening on sample data with no server and no account.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync } from 'node:fs';
import { sampleApi, sampleRoute, dayFrom, SAMPLE } from '../../web/sample/core.js';
import { parseYmd } from '../../web/ui/dates.js';
import { moodHistory } from '../../web/sample/areas/20-moods.js';
import { launchBrowser, openPage, builtinUrl } from './lib/harness.mjs';

const areas = new URL('../../web/sample/areas/', import.meta.url);
for (const f of readdirSync(areas).sort()) await import(new URL(f, areas));

const refusal = (method, path, body) => {
  try {
    sampleRoute(method, path, body);
    return null;
  } catch (e) {
    return e.message;
  }
};

test('refusals name what is missing', () => {
  assert.equal(refusal('GET', '/nope?x=1'), 'Data contoh untuk /nope?x=1 belum ada.');
  assert.equal(refusal('GET', '/surveys/s99'), 'Tidak ditemukan.');
  const draft = SAMPLE.news.find((n) => n.status === 'draft');
  assert.equal(refusal('GET', '/news/' + draft.id), 'Berita tidak ditemukan.');
  const scheduled = SAMPLE.news.find((n) => n.status === 'published' && new Date(n.published_at) > new Date());
  assert.equal(refusal('GET', '/news/' + scheduled.id), 'Berita tidak ditemukan.');
  assert.equal(refusal('POST', '/surveys/s3/responses', {}), 'Kamu sudah mengisi survei ini.');
});

test('news lists only what is published, pinned first, with categories and paging', () => {
  const all = sampleRoute('GET', '/news');
  assert.ok(all.items.every((n) => !('body' in n)));
  assert.equal(all.items[0].pinned, true);
  assert.equal(all.total, 7, 'seven published, no draft, no scheduled');
  assert.deepEqual(sampleRoute('GET', '/news?limit=2&offset=1').items.map((n) => n.id), all.items.slice(1, 3).map((n) => n.id));
  assert.ok(sampleRoute('GET', '/news?category=Kegiatan').items.every((n) => n.category === 'Kegiatan'));
  assert.ok(sampleRoute('GET', '/announcements').items.every((n) => n.pinned || n.must_read));
});

test('registration: counts, places left, the full quota and cancelling', () => {
  const training = SAMPLE.events.find((e) => e.quota === 30);
  assert.deepEqual([training.registered_count, training.left], [18, 12]);
  const r = sampleRoute('POST', `/events/${training.id}/respond`, {});
  assert.deepEqual([r.registered_count, r.left, r.my_answer], [19, 11, 'daftar']);
  sampleRoute('POST', `/events/${training.id}/respond`, {});
  assert.equal(training.registered_count, 19, 'registering twice counts once');
  const back = sampleRoute('DELETE', `/events/${training.id}/respond`);
  assert.deepEqual([back.registered_count, back.left, back.my_answer], [18, 12, null]);
  const small = SAMPLE.events.find((e) => e.quota === 15);
  small.registered_count = 15;
  assert.equal(refusal('POST', `/events/${small.id}/respond`, {}), 'Kuota peserta sudah penuh.');
  const meeting = SAMPLE.events.find((e) => e.answer_mode === 'yesno');
  assert.equal(sampleRoute('POST', `/events/${meeting.id}/respond`, { answer: 'ya' }).my_answer, 'ya');
});

test("the demo employee's own birthday is never listed", () => {
  const mine = SAMPLE.people[0];
  const month = dayFrom(mine.birthday).slice(0, 7);
  assert.ok(!sampleRoute('GET', '/calendar?month=' + month).birthdays.some((b) => b.id === mine.id));
  mine.birthday = 0;
  try {
    const up = sampleRoute('GET', '/calendar/upcoming');
    assert.ok(!up.today_birthdays.some((b) => b.id === mine.id));
    assert.ok(up.today_birthdays.some((b) => b.name === 'Bayu Pranoto'), 'a colleague born today is');
  } finally {
    mine.birthday = 40;
  }
});

test('mood history: the same every time, weekdays only, counted per mood', () => {
  assert.deepEqual(moodHistory(), moodHistory());
  const r = sampleRoute('GET', '/me/moods?days=90');
  assert.ok(r.days.length > 40 && r.days.length < 66);
  assert.ok(r.days.every((d) => ![0, 6].includes(parseYmd(d.day).getDay())));
  assert.equal(Object.values(r.counts).reduce((a, b) => a + b, 0), r.days.length);
  assert.ok(sampleRoute('GET', '/me/moods?days=1000').days.length <= SAMPLE.moods.length);
  assert.equal(typeof r.streak, 'number');
});

test('queries are decoded with "+" as a blank; answers are copies after a short delay', async () => {
  assert.deepEqual(sampleRoute('GET', '/directory?q=rani+kusuma').items.map((p) => p.id), ['e1']);
  const started = Date.now();
  const a = await sampleApi('GET', '/me/profile');
  assert.ok(Date.now() - started >= 100);
  a.name = 'diubah';
  assert.notEqual(SAMPLE.profile.name, 'diubah');
  await assert.rejects(sampleApi('GET', '/tidak/ada'), (e) => e === 'Data contoh untuk /tidak/ada belum ada.');
});

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
});

test('no server, no account: the built-in pages open on sample data and ask nothing of the network', async () => {
  const p = await openPage(browser, { host: true });
  const network = [];
  p.page.on('request', (r) => {
    if (!r.url().startsWith('file:')) network.push(r.url());
  });
  await p.page.goto(await builtinUrl());
  try {
    await p.page.waitForSelector('#home-news .news-row');
    const titles = await p.page.$$eval('#home-news .news-row b', (b) => b.map((x) => x.textContent));
    assert.equal(titles.length, 4);
    assert.equal(titles[0], 'Kantor Bandung pindah ke gedung baru');
    const state = await p.portal((P) => ({ demo: P.demoMode(), configured: P.serverConfigured, booting: document.documentElement.classList.contains('booting') }));
    assert.deepEqual(state, { demo: true, configured: false, booting: false });
    assert.deepEqual((await p.hostCalls()).filter((c) => c.command !== 'listen').map((c) => c.command), ['portal_status']);
    assert.deepEqual(network, []);
    assert.deepEqual(p.errors.map(String), []);
  } finally {
    await p.close();
  }
});
