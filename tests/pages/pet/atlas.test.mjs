// The sprite atlas as the pet page reads it: 1600 x 1440 with transparency, 8 x 6 cells of 200 x 240,
// every used cell drawn with the feet standing 4 px above its bottom and nothing crossing into a
// neighbour, the four last cells empty.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch, serveUi } from './harness.mjs';

let browser, server;
before(async () => { browser = await launch(); server = await serveUi(); });
after(async () => { await browser.close(); await server.close(); });

test('the sprite atlas keeps its cell contract', async () => {
  const page = await browser.newPage();
  await page.goto(server.base + 'tovik-pet.html');
  const cells = await page.evaluate(async () => {
    const img = new Image();
    img.src = 'moods/tovik/pet/tovik-pet.webp';
    await img.decode();
    const canvas = Object.assign(document.createElement('canvas'), { width: img.width, height: img.height });
    const ctx = canvas.getContext('2d');
    ctx.drawImage(img, 0, 0);
    const { data } = ctx.getImageData(0, 0, img.width, img.height);
    const alpha = (x, y) => data[(y * img.width + x) * 4 + 3];
    const out = [];
    for (let i = 0; i < 48; i++) {
      const x0 = (i % 8) * 200, y0 = Math.floor(i / 8) * 240;
      let top = -1, bottom = -1, left = 200, right = -1;
      for (let y = 0; y < 240; y++) {
        for (let x = 0; x < 200; x++) {
          if (alpha(x0 + x, y0 + y) > 24) {
            if (top < 0) top = y;
            bottom = y;
            left = Math.min(left, x);
            right = Math.max(right, x);
          }
        }
      }
      out.push({ top, bottom, left, right });
    }
    return { width: img.width, height: img.height, out };
  });
  assert.equal(cells.width, 1600);
  assert.equal(cells.height, 1440);
  cells.out.forEach((c, i) => {
    if (i >= 44) {
      assert.equal(c.bottom, -1, `cell ${i} is empty`);
      return;
    }
    assert.equal(c.bottom, 235, `cell ${i}: the feet end 4 px above the bottom`);
    assert.ok(c.top >= 2 && c.left >= 2 && c.right <= 197, `cell ${i} stays inside: ${JSON.stringify(c)}`);
  });
  await page.close();
});
