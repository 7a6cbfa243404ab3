// Takes a picture of the pet on a desktop, for the eye: run it under Xvfb, e.g.
//   tests/desktop/xvfb-session.sh node tests/pages/pet/desktop-shot.mjs /tmp/pet-desktop.png
// A desktop page (wallpaper and taskbar, 1366 x 768) holds the pet page in a transparent frame of
// the pet window's size; the stand-in host page API moves that frame wherever the page asks.
import { chromium } from 'playwright-core';
import { serveUi } from './harness.mjs';

const out = process.argv[2] || 'pet-desktop.png';
const server = await serveUi();
const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium', args: ['--no-sandbox'], headless: !process.env.DISPLAY,
});
const page = await browser.newPage({ viewport: { width: 1366, height: 768 } });

await page.addInitScript(() => {
  if (window.top === window) return;
  const area = { x: 0, y: 0, w: 1366, h: 728, scale: 1, ww: 124, wh: 184, idle: 0,
    mode: 'jalan', size: 'sedang', gravity: 'taskbar' };
  Math.random = (() => { let s = 7; return () => ((s = (s * 16807) % 2147483647) / 2147483647); })();
  window.pelicorvaHost = {
    invoke(command, args) {
      if (command === 'pet_area') return Promise.resolve(area);
      if (command === 'pet_move') parent.postMessage({ petMove: args }, '*');
      return Promise.resolve(null);
    },
    listen: () => Promise.resolve(() => {}),
  };
});

await page.setContent(`<!doctype html><html><body style="margin:0;height:768px;overflow:hidden;
  background:linear-gradient(160deg,#2b5876 0%,#4e4376 60%,#8e6cab 100%);font:13px sans-serif">
  <div style="position:absolute;left:90px;top:80px;width:520px;height:330px;background:#f7f7f9;border-radius:8px;
    box-shadow:0 12px 40px rgba(0,0,0,.35)"><div style="height:34px;background:#e4e5ea;border-radius:8px 8px 0 0"></div>
    <p style="margin:24px;color:#555">Dokumen kerja</p></div>
  <div style="position:absolute;left:0;right:0;bottom:0;height:40px;background:rgba(20,22,30,.92)">
    <div style="width:28px;height:28px;margin:6px 12px;border-radius:6px;background:#3FD68C"></div></div>
  <iframe id="pet" src="${server.base}tovik-pet.html" allowtransparency="true"
    style="position:absolute;left:0;top:0;width:124px;height:184px;border:0;background:transparent"></iframe>
  <script>addEventListener('message', (e) => { const m = e.data && e.data.petMove; if (!m) return;
    const f = document.getElementById('pet'); f.style.left = m.x + 'px'; f.style.top = m.y + 'px'; });</script>
  </body></html>`);
await page.waitForTimeout(1800);
await page.mouse.move(1100, 620);   // over the pet: the action bar shows
await page.waitForTimeout(400);
await page.screenshot({ path: out });
await browser.close();
await server.close();
console.log(out);
