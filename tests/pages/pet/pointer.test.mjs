import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch, openPet, serveUi, CELLS } from './harness.mjs';

let browser, server;
before(async () => { browser = await launch(); server = await serveUi(); });
after(async () => { await browser.close(); await server.close(); });

// Starts on the taskbar at x 640 (saved), y 858 (the floor), after the greeting wave.
async function standing(opts = {}) {
  const pet = await openPet(browser, { server, storage: { 'tovik-x': '640' }, ...opts });
  await pet.run(1500);   // the greeting wave is over; the next plan is an idle spell of 5.4 s
  return pet;
}

async function press(pet, dx, dy) {
  const { page } = pet;
  await page.mouse.move(62, 120);
  await page.mouse.down();
  if (dx || dy) await page.mouse.move(62 + dx, 120 + dy, { steps: 2 });
  await page.mouse.up();
}

test('a press moved by less than 6 px is a click: after 260 ms the pet waves', async () => {
  const pet = await standing();
  try {
    const before = (await pet.moves()).length;
    await pet.pushRandom(0.3);   // the click's choice: wave
    await press(pet, 3, 2);
    assert.equal((await pet.moves()).length, before, 'no move for a click');
    await pet.run(200);
    assert.ok(!CELLS.wave.includes(await pet.cell()), 'nothing before the double-click window closes');
    await pet.run(100);
    assert.ok(CELLS.wave.includes(await pet.cell()));
    assert.equal((await pet.calls('pet_open')).length, 0);
  } finally { await pet.close(); }
});

test('a click followed within 260 ms by a drag does nothing of its own during the drag', async () => {
  const pet = await standing();
  try {
    const { page } = pet;
    await pet.pushRandom(0.3);   // were the click's choice still made: a wave
    await press(pet, 0, 0);
    await pet.run(100);
    await page.mouse.move(62, 120);
    await page.mouse.down();
    await page.mouse.move(62 + 30, 120, { steps: 2 });
    await pet.run(400);
    assert.ok(await pet.hasClass('dragging'));
    assert.equal(await pet.cell(), CELLS.jump[0], 'still the carried pose');
    await page.mouse.up();
    assert.equal(await pet.cell(), CELLS.land[0], 'dropped on the floor it lands');
    await pet.run(500);
    assert.equal((await pet.win()).y, 858);
    assert.equal((await pet.calls('pet_open')).length, 0);
  } finally { await pet.close(); }
});

test('two clicks 200 ms apart open the chat once and do not wave', async () => {
  const pet = await standing();
  try {
    await pet.pushRandom(0.3, 0.3);
    await press(pet, 0, 0);
    await pet.run(200);
    await press(pet, 0, 0);
    await pet.run(1000);
    assert.deepEqual((await pet.calls('pet_open')).map((c) => c.args), [{ view: 'ask-tovik' }]);
    const shown = await pet.cell();
    assert.ok(!CELLS.wave.includes(shown), `cell ${shown} is no wave`);
  } finally { await pet.close(); }
});

test('dragging moves the window by the pointer and stops at the floor on the taskbar', async () => {
  const pet = await standing();
  try {
    const { page } = pet;
    await page.mouse.move(62, 120);
    await page.mouse.down();
    await page.mouse.move(62 + 40, 120 - 30, { steps: 4 });
    assert.deepEqual((await pet.moves()).at(-1), { x: 680, y: 828 });
    assert.ok(await pet.hasClass('dragging'));
    assert.equal(await pet.cell(), CELLS.jump[0]);
    await page.mouse.move(62 - 900, 120 + 50, { steps: 2 });
    assert.deepEqual((await pet.moves()).at(-1), { x: -260, y: 858 }, 'no limit sideways, floor below');
    await page.mouse.up();
    assert.ok(!(await pet.hasClass('dragging')));
  } finally { await pet.close(); }
});

test('dropping above the floor: 1 px lands at once, 3 px falls first', async (t) => {
  for (const [above, falls] of [[1, false], [3, true]]) {
    await t.test(`${above} px`, async () => {
      const pet = await standing();
      try {
        const { page } = pet;
        await page.mouse.move(62, 120);
        await page.mouse.down();
        await page.mouse.move(62 + 10, 120 - above, { steps: 2 });
        await page.mouse.up();
        assert.equal(await pet.cell(), falls ? CELLS.jump[0] : CELLS.land[0]);
        await pet.run(1000);
        assert.equal((await pet.win()).y, falls ? 858 : 858 - above);
      } finally { await pet.close(); }
    });
  }
});

test('a floating pet dropped anywhere stays there, is remembered and waves', async () => {
  const pet = await standing({ area: { gravity: 'bebas' }, storage: { 'tovik-fx': '500', 'tovik-fy': '300' } });
  try {
    const { page } = pet;
    await page.mouse.move(62, 100);
    await page.mouse.down();
    await page.mouse.move(62 + 20, 100 - 80, { steps: 3 });
    await page.mouse.up();
    assert.ok(CELLS.wave.includes(await pet.cell()));
    await pet.run(100);
    assert.deepEqual(await pet.win(), { x: 520, y: 220 });
    const stored = await pet.storage();
    assert.equal(stored['tovik-fx'], '520');
    assert.equal(stored["tovik-fy"], "220");
  } finally { await pet.close(); }
});

test('the bar buttons and the right click call their commands', async () => {
  const pet = await standing();
  try {
    const { page } = pet;
    await page.mouse.move(62, 150);
    assert.ok(await pet.hasClass('bar-on'), 'the pointer over the page shows the bar');
    for (const title of ['Ngobrol dengan Tovik', 'Buka portal', 'Pilihan lain']) {
      await page.click(`#bar button[title="${title}"]`);
    }
    await page.click('#sprite', { button: 'right', position: { x: 60, y: 100 } });
    const calls = (await pet.calls()).filter((c) => c.command === 'pet_open' || c.command === 'pet_menu');
    assert.deepEqual(calls, [
      { command: 'pet_open', args: { view: 'ask-tovik' } },
      { command: 'pet_open', args: {} },
      { command: 'pet_menu', args: null },
      { command: 'pet_menu', args: null },
    ]);
    assert.equal((await pet.moves()).length, 1, 'pressing the buttons never drags');
    await page.mouse.move(500, 500);
    await page.dispatchEvent('html', 'pointerleave');
    await pet.run(800);
    assert.ok(await pet.hasClass('bar-on'));
    await pet.run(200);
    assert.ok(!(await pet.hasClass('bar-on')), 'hidden 900 ms after the pointer left');
  } finally { await pet.close(); }
});
