import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch, openPet, serveUi, CELLS } from './harness.mjs';

let browser, server;
before(async () => { browser = await launch(); server = await serveUi(); });
after(async () => { await browser.close(); await server.close(); });

// Layout boxes without transforms (the floating sprite hovers, the bar slides in and out).
const box = (page, sel) => page.evaluate((s) => {
  const e = document.querySelector(s);
  return { x: e.offsetLeft, y: e.offsetTop, w: e.offsetWidth, h: e.offsetHeight, bottom: e.offsetTop + e.offsetHeight };
}, sel);

test('layout follows the window size', async (t) => {
  const table = [
    { name: 'sedang', width: 124, height: 184, spriteH: 144, spriteW: 120, bar: 34, button: 28 },
    { name: 'kecil', width: 124, height: 148, spriteH: 108, spriteW: 90, bar: 34, button: 28 },
    { name: 'besar', width: 160, height: 232, spriteH: 192, spriteW: 160, bar: 34, button: 28 },
    { name: 'narrow', width: 100, height: 184, spriteH: 120, spriteW: 100, bar: 30, button: 24 },
  ];
  for (const row of table) {
    await t.test(row.name, async () => {
      const pet = await openPet(browser, { server, width: row.width, height: row.height });
      try {
        const sprite = await box(pet.page, '#sprite');
        assert.equal(sprite.h, row.spriteH);
        assert.equal(Math.round(sprite.w), row.spriteW);
        assert.equal(sprite.bottom, row.height, 'on the taskbar the sprite stands on the page bottom');
        assert.ok(Math.abs(sprite.x - (row.width - sprite.w) / 2) <= 1, 'centred');
        // offset sizes: the bar's show and hide transition scales it
        const size = (sel) => pet.page.evaluate((s) => [document.querySelector(s).offsetWidth, document.querySelector(s).offsetHeight], sel);
        assert.equal((await size('#bar'))[1], row.bar);
        assert.deepEqual(await size('#bar button'), [row.button, row.button]);
        assert.equal(await pet.hasClass('narrow'), row.width < 104);
      } finally { await pet.close(); }
    });
  }
});

test('floating layout keeps the bar room below the feet', async () => {
  const pet = await openPet(browser, { server, area: { gravity: 'bebas' } });
  try {
    const sprite = await box(pet.page, '#sprite');
    assert.equal(sprite.h, 144);
    assert.equal(sprite.bottom, 184 - 40);
    const bar = await pet.page.evaluate(() => parseFloat(document.getElementById('bar').style.top));
    assert.equal(bar, 184 - 40 + (40 - 34) / 2 + 2);
  } finally { await pet.close(); }
});

test('first placement', async (t) => {
  // maxX 1796, corner 1772, maxY 856, floorY 858 for the default area
  const cases = [
    { name: 'taskbar, nothing saved', opts: { random: [0.5] }, x: Math.round(1796 * (0.55 + 0.5 * 0.35)), y: 858 },
    { name: 'taskbar, saved x', opts: { storage: { 'tovik-x': '640' } }, x: 640, y: 858 },
    { name: 'taskbar, saved x outside the area', opts: { storage: { 'tovik-x': '2400' }, random: [0] }, x: Math.round(1796 * 0.55), y: 858 },
    { name: 'taskbar, not a number', opts: { storage: { 'tovik-x': 'kiri' }, random: [1 - 1e-9] }, x: Math.round(1796 * 0.9), y: 858 },
    { name: 'taskbar, mode diam', opts: { area: { mode: 'diam' }, storage: { 'tovik-x': '640' } }, x: 1772, y: 858 },
    { name: 'floating, nothing saved', opts: { area: { gravity: 'bebas' } }, x: 1772, y: 856 - 120 },
    { name: 'floating, saved', opts: { area: { gravity: 'bebas' }, storage: { 'tovik-fx': '300', 'tovik-fy': '410' } }, x: 300, y: 410 },
    { name: 'floating, saved y outside', opts: { area: { gravity: 'bebas' }, storage: { 'tovik-fx': '300', 'tovik-fy': '1200' } }, x: 300, y: 736 },
    { name: 'floating at scale 1.5 on a second monitor', opts: { area: { gravity: 'bebas', x: 1920, y: 0, w: 2560, h: 1400, scale: 1.5, ww: 186, wh: 276 } }, x: 1920 + 2560 - 186 - 36, y: 1400 - 276 - 180 },
  ];
  for (const c of cases) {
    await t.test(c.name, async () => {
      const pet = await openPet(browser, { server, ...c.opts });
      try {
        const calls = await pet.calls();
        const moveAt = calls.findIndex((k) => k.command === 'pet_move');
        assert.deepEqual(calls[moveAt].args, { x: c.x, y: c.y });
        assert.equal(calls.findIndex((k) => k.command === 'pet_ready'), moveAt + 1, 'pet_ready follows the first move');
        assert.ok(CELLS.wave.includes(await pet.cell()), 'greets with a wave');
        assert.ok(await pet.hasClass('bar-on'), 'the bar peeks at start');
        await pet.run(3600);
        assert.ok(!(await pet.hasClass('bar-on')), 'and hides after 3.5 s');
      } finally { await pet.close(); }
    });
  }
});

test('a failed first pet_area leaves the page still; its bar buttons still call their commands', async () => {
  const pet = await openPet(browser, { server, areaFails: true });
  try {
    await pet.run(5000);
    assert.deepEqual((await pet.calls()).map((k) => k.command), ['pet_area']);
    assert.equal(await pet.cell(), 0);
    await pet.page.mouse.move(62, 150);
    for (const title of ['Ngobrol dengan Tovik', 'Buka portal', 'Pilihan lain']) {
      await pet.page.click(`#bar button[title="${title}"]`);
    }
    assert.deepEqual((await pet.calls()).slice(1), [
      { command: 'pet_open', args: { view: 'ask-tovik' } },
      { command: 'pet_open', args: {} },
      { command: 'pet_menu', args: null },
    ]);
    assert.equal(await pet.cell(), 0, 'and the pet does not move');
  } finally { await pet.close(); }
});

test('without the host page API the page shows the first cell and does nothing', async () => {
  const pet = await openPet(browser, { server, withHost: false });
  try {
    await pet.run(5000);
    assert.equal(await pet.cell(), 0);
    const shown = await pet.page.evaluate(() => getComputedStyle(document.getElementById('sprite')).backgroundImage);
    assert.match(shown, /moods\/tovik\/pet\/tovik-pet\.webp/);
    assert.deepEqual(pet.errors, []);
  } finally { await pet.close(); }
});
