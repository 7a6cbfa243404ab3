// The pet's life over time: sleeping and waking, window moves in flight, gravity switches, updates.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch, openPet, serveUi, CELLS } from './harness.mjs';

let browser, server;
before(async () => { browser = await launch(); server = await serveUi(); });
after(async () => { await browser.close(); await server.close(); });

// Saved at x 640 on the taskbar; after the greeting the first choice is a walk to the left edge.
const WALKING = { storage: { 'tovik-x': '640' }, random: [0.1, 0.0] };

test('idle for 180 s while walking: sits down and sleeps; input again: stands up within 2 s', async () => {
  const pet = await openPet(browser, { server, ...WALKING });
  try {
    await pet.run(1500);
    assert.ok(CELLS.walkL.includes(await pet.cell()), 'walking');
    await pet.setArea({ idle: 179 });
    await pet.run(2000);
    assert.ok(!(await pet.hasClass('asleep')), '179 s is not yet asleep');
    await pet.setArea({ idle: 180 });
    await pet.run(2000);
    await pet.run(700);
    assert.ok(await pet.hasClass('asleep'));
    assert.equal(await pet.cell(), CELLS.sleep[0]);
    const still = (await pet.moves()).length;
    await pet.run(5000);
    assert.equal((await pet.moves()).length, still, 'a sleeping pet does not walk');
    const zz = await pet.page.evaluate(() => getComputedStyle(document.getElementById('zz')).animationName);
    assert.equal(zz, 'zz');

    await pet.setArea({ idle: 2 });
    const seen = [];
    for (let ms = 0; ms < 2000 && (await pet.hasClass('asleep')); ms += 50) await pet.run(50);
    assert.ok(!(await pet.hasClass('asleep')), 'awake at the next refresh');
    for (let ms = 0; ms < 1500; ms += 50) { seen.push(await pet.cell()); await pet.run(50); }
    const order = [...new Set(seen)];
    assert.deepEqual(order.slice(0, 6), [19, 18, 17, 16, 30, 31], `stands up, then lands: ${order}`);
  } finally { await pet.close(); }
});

test('a click wakes a sleeping pet', async () => {
  const pet = await openPet(browser, { server, storage: { 'tovik-x': '640' }, area: { idle: 500 } });
  try {
    await pet.run(1500);
    assert.ok(await pet.hasClass('asleep'));
    await pet.pushRandom(0.2);
    await pet.page.mouse.click(62, 120);
    await pet.run(300);
    assert.ok(!(await pet.hasClass('asleep')));
    assert.ok(CELLS.wave.includes(await pet.cell()));
  } finally { await pet.close(); }
});

test('at most one pet_move in flight, and late answers never move the pet backwards', async () => {
  const pet = await openPet(browser, { server, ...WALKING, holdMoves: true });
  try {
    await pet.run(3000);
    assert.equal((await pet.moves()).length, 1, 'only the first move while it is unanswered');
    assert.equal((await pet.calls('pet_ready')).length, 0, 'ready only once the first move succeeded');
    for (let i = 0; i < 6; i++) {
      assert.ok(await pet.releaseMove());
      await pet.run(400);
    }
    assert.equal((await pet.calls('pet_ready')).length, 1);
    const xs = (await pet.moves()).map((m) => m.x);
    assert.equal(xs.length, 7, 'one new move per answer while the pet keeps walking');
    for (let i = 1; i < xs.length; i++) assert.ok(xs[i] < xs[i - 1], `moves go one way: ${xs}`);
    while (await pet.releaseMove()) { /* answer the rest */ }
    assert.equal(await pet.page.evaluate(() => window.__pet.maxInFlight), 1);
    assert.deepEqual(await pet.win(), (await pet.moves()).at(-1), 'the window ends at the last place asked for');
  } finally { await pet.close(); }
});

test('the pet walks at 42 px/s at scale 1 and spriteH 144 and saves its place once per 1.5 s', async () => {
  const pet = await openPet(browser, { server, ...WALKING });
  try {
    await pet.run(1500);   // the greeting wave is over, the walk has begun
    const x0 = (await pet.win()).x;
    await pet.page.evaluate(() => localStorage.clear());
    await pet.run(1000);
    const x1 = (await pet.win()).x;
    assert.ok(Math.abs((x0 - x1) - 42) <= 2, `walked ${x0 - x1} px in 1 s`);
    assert.equal((await pet.storage())['tovik-x'], undefined, 'not saved within 1.5 s of the first move');
    await pet.run(600);
    assert.ok(Number((await pet.storage())['tovik-x']) < x0);
  } finally { await pet.close(); }
});

test('gravity switches move the window by the bar room', async (t) => {
  const cases = [
    {
      name: 'taskbar to floating on the floor: clamped at the work area bottom, cheers',
      opts: { storage: { 'tovik-x': '640' } }, to: 'bebas', first: { x: 640, y: 856 }, cells: CELLS.cheer,
      saved: { 'tovik-fx': '640', 'tovik-fy': '856' },
    },
    {
      name: 'floating to the taskbar: up by the bar room, then falls to the floor',
      opts: { area: { gravity: 'bebas' }, storage: { 'tovik-fx': '500', 'tovik-fy': '300' } },
      to: 'taskbar', first: { x: 500, y: 260 }, cells: CELLS.jump, end: { x: 500, y: 858 },
    },
    {
      name: 'floating to the taskbar at device pixel ratio 2',
      opts: { dpr: 2, area: { gravity: 'bebas' }, storage: { 'tovik-fx': '500', 'tovik-fy': '300' } },
      to: 'taskbar', first: { x: 500, y: 220 }, cells: CELLS.jump, end: { x: 500, y: 861 },
    },
  ];
  for (const c of cases) {
    await t.test(c.name, async () => {
      const pet = await openPet(browser, { server, ...c.opts });
      try {
        await pet.run(1500);
        const before = (await pet.moves()).length;
        await pet.setArea({ gravity: c.to });
        await pet.emit('pet-settings');
        await pet.run(1);
        assert.deepEqual((await pet.moves())[before], c.first);
        assert.ok(c.cells.includes(await pet.cell()));
        assert.ok(await pet.hasClass('bar-on'), 'the bar peeks');
        assert.equal(await pet.hasClass('floating'), c.to === 'bebas');
        if (c.saved) assert.deepEqual({ ...(await pet.storage()), 'tovik-x': undefined }, { ...c.saved, 'tovik-x': undefined });
        if (c.end) {
          await pet.run(1500);
          assert.deepEqual(await pet.win(), c.end);
          assert.ok(CELLS.land.includes(await pet.cell()) || !CELLS.jump.includes(await pet.cell()));
        }
      } finally { await pet.close(); }
    });
  }
});

test('switching to floating while the pet drops through the air keeps its feet where they were', async () => {
  const pet = await openPet(browser, { server, storage: { 'tovik-x': '640' } });
  try {
    const { page } = pet;
    await pet.run(1500);
    await page.mouse.move(62, 120);
    await page.mouse.down();
    await page.mouse.move(62, 120 - 100, { steps: 2 });
    await page.mouse.up();
    assert.equal(await pet.cell(), CELLS.jump[0], 'dropped 100 px above the floor, it falls');
    const moves = await pet.moves();
    const last = moves.at(-1);
    await pet.setArea({ gravity: 'bebas' });
    await pet.emit('pet-settings');
    await pet.run(1);
    assert.deepEqual((await pet.moves())[moves.length], { x: last.x, y: last.y + 40 }, 'down by the bar room');
    assert.ok(CELLS.cheer.includes(await pet.cell()));
    await pet.run(1000);
    assert.deepEqual(await pet.win(), { x: last.x, y: last.y + 40 }, 'no longer falling');
  } finally { await pet.close(); }
});

test('mode diam: the pet walks to the corner and then never walks again', async () => {
  const pet = await openPet(browser, { server, storage: { 'tovik-x': '1700' }, randomDefault: 0.1 });
  try {
    await pet.run(1300);
    await pet.setArea({ mode: 'diam' });
    await pet.emit('pet-settings');
    await pet.run(1);
    assert.ok(CELLS.walkR.includes(await pet.cell()), 'walks right towards the corner');
    await pet.run(4000);
    assert.equal((await pet.win()).x, 1772);
    const moves = (await pet.moves()).length;
    await pet.run(30000);
    assert.deepEqual((await pet.moves()).slice(moves).filter((m) => m.x !== 1772), [], 'stays in the corner');
  } finally { await pet.close(); }
});

test('mode diam chosen while the pet sleeps: once awake it walks to the corner', async () => {
  const pet = await openPet(browser, { server, storage: { 'tovik-x': '640' }, area: { idle: 500 } });
  try {
    await pet.run(1500);
    assert.ok(await pet.hasClass('asleep'));
    await pet.setArea({ mode: 'diam', idle: 0 });
    await pet.emit('pet-settings');
    await pet.run(1);
    assert.ok(!(await pet.hasClass('asleep')));
    await pet.run(32000);
    assert.equal((await pet.win()).x, 1772);
  } finally { await pet.close(); }
});

test('self-update: reloads when a Last-Modified changes, never when one is missing', async (t) => {
  const atlas = '/moods/tovik/pet/tovik-pet.webp';
  const cases = [
    { name: 'atlas changed', stamp: 'Tue, 03 Mar 2026 09:00:00 GMT', reloads: true },
    { name: 'atlas stamp missing', stamp: null, reloads: false },
    { name: 'nothing changed', stamp: undefined, reloads: false },
    // a page that never got an area has no position of its own to remember over the reload
    { name: 'atlas changed before any area', stamp: 'Tue, 03 Mar 2026 09:00:00 GMT', reloads: true, opts: { areaFails: true, storage: {} } },
  ];
  for (const c of cases) {
    await t.test(c.name, async () => {
      const own = await serveUi();
      const pet = await openPet(browser, { server: own, storage: { 'tovik-x': '640' }, ...c.opts });
      try {
        await pet.page.waitForTimeout(300);   // the start stamp (real requests on loopback)
        if (c.stamp !== undefined) own.lastModified[atlas] = c.stamp;
        await pet.page.clock.fastForward(10 * 60 * 1000);
        // The reload is real navigation: on a busy machine it may land late, and a read during it fails.
        const expected = c.reloads ? 2 : 1;
        const readLoads = async () => {
          try {
            await pet.page.waitForLoadState();
            return await pet.page.evaluate(() => Number(sessionStorage.getItem('pet-test-loads')));
          } catch {
            return null;
          }
        };
        let loads = null;
        for (let waited = 0; waited < 10000; waited += 250) {
          await new Promise((resolve) => setTimeout(resolve, 250));
          loads = await readLoads();
          if (loads === expected && (c.reloads || waited >= 750)) break;
        }
        assert.equal(loads, expected);
        if (c.opts) assert.deepEqual(await pet.storage(), {});
      } finally { await pet.close(); await own.close(); }
    });
  }
});
