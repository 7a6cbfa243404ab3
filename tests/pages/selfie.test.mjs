// The selfie step, switched on for these tests only: the frame rules, the camera with Chromium's fake
// device playing a photograph, a stand-in detector for the face cases, and once the real detector with the
// built model.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFile, writeFile, mkdir, rm } from 'node:fs/promises';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { judgeFrame, lumaStats, lensCovered } from '../../web/selfie/judge.js';
import { launchBrowser, openPage, startServer, REPO } from './lib/harness.mjs';

const SKIMAGE = '/usr/lib/python3/dist-packages/skimage/data/';
const CLIPS = join(REPO, 'build', 'selfie-clips-' + process.pid);

let server, plain;
const cameras = new Map(); // picture -> browser whose fake camera plays it

before(async () => {
  server = await startServer();
  plain = await launchBrowser();
});
after(async () => {
  await plain?.close();
  for (const b of cameras.values()) await b.close();
  await server?.close();
  await rm(CLIPS, { recursive: true, force: true });
});

/** A 640 x 480 y4m clip of a picture (scaled to the height, centred on black), decoded by Chromium itself. */
async function clipOf(picture) {
  const png = await readFile(SKIMAGE + picture);
  const page = await (await plain.newContext()).newPage();
  const rgba = await page.evaluate(async (src) => {
    const img = new Image();
    img.src = src;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = 640;
    c.height = 480;
    const ctx = c.getContext('2d');
    ctx.fillRect(0, 0, 640, 480);
    const w = (img.width * 480) / img.height;
    ctx.drawImage(img, (640 - w) / 2, 0, w, 480);
    return Array.from(ctx.getImageData(0, 0, 640, 480).data);
  }, 'data:image/png;base64,' + png.toString('base64'));
  await page.context().close();
  const W = 640;
  const H = 480;
  const y = Buffer.alloc(W * H);
  const u = Buffer.alloc((W / 2) * (H / 2));
  const v = Buffer.alloc((W / 2) * (H / 2));
  for (let i = 0; i < W * H; i++) {
    const [r, g, b] = [rgba[4 * i], rgba[4 * i + 1], rgba[4 * i + 2]];
    // Video range (BT.601 studio swing), as the camera stream expects.
    y[i] = Math.round(16 + (219 / 255) * (0.299 * r + 0.587 * g + 0.114 * b));
    const px = i % W;
    const py = Math.floor(i / W);
    if (px % 2 === 0 && py % 2 === 0) {
      const j = (py / 2) * (W / 2) + px / 2;
      u[j] = Math.round(128 + (224 / 255) * (-0.168736 * r - 0.331264 * g + 0.5 * b));
      v[j] = Math.round(128 + (224 / 255) * (0.5 * r - 0.418688 * g - 0.081312 * b));
    }
  }
  const frame = Buffer.concat([Buffer.from('FRAME\n'), y, u, v]);
  await mkdir(CLIPS, { recursive: true });
  const file = join(CLIPS, picture.replace('.png', '.y4m'));
  await writeFile(file, Buffer.concat([Buffer.from(`YUV4MPEG2 W${W} H${H} F30:1 Ip A1:1 C420mpeg2 XCOLORRANGE=LIMITED\n`), frame, frame]));
  return file;
}

async function cameraBrowser(picture) {
  if (!cameras.has(picture)) {
    const clip = await clipOf(picture);
    cameras.set(
      picture,
      await chromium.launch({
        executablePath: '/usr/bin/chromium',
        headless: true,
        args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--use-fake-device-for-media-stream', '--use-fake-ui-for-media-stream', '--use-file-for-fake-video-capture=' + clip],
      }),
    );
  }
  return cameras.get(picture);
}

// Faces are given as [x, y, width, height, score] in fractions of the frame.
const STUB_DETECTOR = `
export const FilesetResolver = { forVisionTasks: async () => ({}) };
export const FaceDetector = {
  createFromOptions: async () => ({
    detectForVideo: (video) => ({
      detections: (window.__faces || []).map(([x, y, w, h, score]) => ({
        boundingBox: { originX: x * video.videoWidth, originY: y * video.videoHeight, width: w * video.videoWidth, height: h * video.videoHeight },
        categories: [{ score }],
      })),
    }),
  }),
};`;

/** The web version in the desktop window, signed in, not yet checked in, with the selfie step on. */
async function selfiePage(browser, { stub = true } = {}) {
  const p = await openPage(browser, { host: true, storage: { local: { 'portal-token': 'tok-valid' } } });
  await p.context.grantPermissions(['camera'], { origin: server.origin });
  await p.context.addInitScript(() => {
    window.__selfieRequired = true;
  });
  if (stub) await p.page.route('**/vendor/mediapipe/vision_bundle.js', (r) => r.fulfill({ status: 200, contentType: 'text/javascript', body: STUB_DETECTOR }));
  await p.page.goto(server.url);
  await p.page.waitForFunction(() => window.__portal && window.__portal.serverLive);
  return p;
}

const camText = (p) => p.page.evaluate(() => ({ msg: document.getElementById('cam-msg').textContent, btn: document.getElementById('cam-btn-text').textContent, enabled: !document.getElementById('cam-btn').disabled }));
const setFaces = (p, faces) => p.page.evaluate((f) => (window.__faces = f), faces);

test('frame rules: covered lens first, then the detector, the count, the score, the size and the centre', () => {
  const one = (f) => judgeFrame({ covered: false, detector: 'ready', faces: f, videoWidth: 640, videoHeight: 480 });
  const face = { x: 220, y: 150, width: 200, height: 200, score: 0.95 };
  const cases = [
    [{ covered: true, detector: 'ready', faces: [face] }, 'Kamera tertutup atau terlalu gelap. Buka penutup kamera, lalu hadapkan wajahmu.'],
    [{ covered: true, detector: 'loading', faces: [] }, 'Kamera tertutup atau terlalu gelap. Buka penutup kamera, lalu hadapkan wajahmu.'],
    [{ covered: false, detector: 'failed', faces: [] }, 'Pemeriksa wajah gagal dimuat. Tutup lalu buka lagi aplikasinya.'],
    [{ covered: false, detector: 'loading', faces: [] }, 'Menyiapkan pemeriksa wajah…'],
  ];
  for (const [c, text] of cases) assert.equal(judgeFrame({ ...c, videoWidth: 640, videoHeight: 480 }).text, text);
  assert.equal(one([]).text, 'Wajah belum terlihat. Hadapkan wajah ke kamera dan jangan ditutup.');
  assert.equal(one([face, face]).text, 'Terlihat lebih dari satu wajah. Selfie harus sendiri.');
  assert.equal(one([{ ...face, score: 0.79 }]).text, 'Wajah kurang jelas atau tertutup. Lepas masker, tangan, atau penutup lain.');
  assert.equal(one([{ ...face, x: 250, width: 0.21 * 640 }]).text, 'Wajah terlalu jauh. Dekatkan ke kamera.');
  assert.equal(one([{ ...face, x: 250, width: 0.22 * 640 }]).pass, true, '22 % of the width is close enough');
  assert.equal(one([{ ...face, x: 0 }]).text, 'Posisikan wajah di tengah kamera.');
  assert.equal(one([{ ...face, y: 350 }]).text, 'Posisikan wajah di tengah kamera.');
  assert.deepEqual(one([face]), { pass: true, text: 'Wajah terlihat jelas. Silakan ambil foto.' });

  const px = (...lumas) => Uint8ClampedArray.from(lumas.flatMap((l) => [l, l, l, 255]));
  assert.equal(lensCovered(lumaStats(px(20, 25, 28, 29))), true, 'dark');
  assert.equal(lensCovered(lumaStats(px(120, 121, 122, 123))), true, 'featureless');
  assert.equal(lensCovered(lumaStats(px(40, 200, 90, 160))), false);
});

test('one centred face: the shutter opens on the fourth good frame, the photo is sent, the camera is off', async () => {
  const p = await selfiePage(await cameraBrowser('astronaut.png'));
  try {
    assert.equal(await p.page.evaluate(() => document.querySelector('.selfie-step').hidden), false);
    assert.equal(await p.page.textContent('#mood-step'), '2. Bagaimana perasaanmu pagi ini?');
    await p.page.click('#moods [data-mood="tenang"]');
    assert.deepEqual(await p.page.evaluate(() => [document.getElementById('checkin-send').disabled, document.getElementById('checkin-send').textContent]), [true, 'Ambil selfie dulu']);

    await setFaces(p, [[0.35, 0.3, 0.3, 0.4, 0.95]]);
    await p.page.click('#cam-btn');
    await p.page.waitForFunction(() => !document.getElementById('cam-btn').disabled, null, { timeout: 15000 });
    const frames = await p.page.evaluate(() => window.__selfie.cam.goodFrames);
    assert.ok(frames >= 4, 'ready only after four good frames in a row, got ' + frames);
    assert.deepEqual(await camText(p), { msg: 'Wajah terlihat jelas. Silakan ambil foto.', btn: 'Ambil foto', enabled: true });
    assert.equal(await p.page.evaluate(() => document.getElementById('cam').className), 'cam on good');

    await p.page.click('#cam-btn');
    const after = await p.page.evaluate(() => ({
      photo: document.getElementById('cam-photo').src.slice(0, 23),
      video: document.getElementById('cam-video').hidden,
      stream: window.__selfie.cam.camStream,
      state: window.__selfie.cam.camState,
      primary: document.getElementById('cam-btn').classList.contains('primary'),
    }));
    assert.deepEqual(after, { photo: 'data:image/jpeg;base64,', video: true, stream: null, state: 'done', primary: false });
    assert.deepEqual(await camText(p), { msg: 'Wajah terverifikasi. Selfie sudah diambil dan kamera sudah mati.', btn: 'Ulangi foto', enabled: true });
    const size = await p.page.evaluate(async () => {
      const img = new Image();
      img.src = window.__selfie.shot.selfie;
      await img.decode();
      return [img.width, img.height];
    });
    assert.deepEqual(size, [480, 360]);

    await p.page.click('#checkin-send');
    await p.page.waitForFunction(() => document.getElementById('welcome').hidden);
    const sent = server.state.checkins.at(-1);
    assert.equal(sent.face_verified, true);
    assert.ok(sent.selfie_jpeg_base64.startsWith('data:image/jpeg;base64,'));
  } finally {
    await p.close();
  }
});

test('no face or two faces keep the shutter closed; hiding the window turns the camera off', async () => {
  const p = await selfiePage(await cameraBrowser('astronaut.png'));
  try {
    await setFaces(p, []);
    await p.page.click('#cam-btn');
    await p.page.waitForFunction(() => document.getElementById('cam-msg').textContent.startsWith('Wajah belum'));
    await setFaces(p, [[0.1, 0.3, 0.3, 0.4, 0.95], [0.55, 0.3, 0.3, 0.4, 0.95]]);
    await p.page.waitForFunction(() => document.getElementById('cam-msg').textContent.startsWith('Terlihat lebih'));
    await p.page.waitForTimeout(900);
    assert.deepEqual(await camText(p), { msg: 'Terlihat lebih dari satu wajah. Selfie harus sendiri.', btn: 'Ambil foto', enabled: false });
    assert.equal(await p.page.evaluate(() => document.getElementById('cam').classList.contains('bad')), true);

    const track = await p.page.evaluate(() => {
      window.__track = window.__selfie.cam.camStream.getVideoTracks()[0];
      return window.__track.readyState;
    });
    assert.equal(track, 'live');
    await p.emit('portal-hidden', null);
    const r = await p.page.evaluate(() => ({ state: window.__selfie.cam.camState, track: window.__track.readyState, on: document.getElementById('cam').classList.contains('on') }));
    assert.deepEqual(r, { state: 'idle', track: 'ended', on: false });
    assert.deepEqual(await camText(p), { msg: 'Kamera dimatikan karena jendela ditutup. Nyalakan lagi untuk mengambil selfie.', btn: 'Nyalakan kamera', enabled: true });
  } finally {
    await p.close();
  }
});

test('a camera granted after the window was hidden is switched off at once', async () => {
  const p = await selfiePage(await cameraBrowser('astronaut.png'));
  try {
    await setFaces(p, [[0.35, 0.3, 0.3, 0.4, 0.95]]);
    await p.page.evaluate(() => {
      // The window goes away while the camera is being asked for.
      const ask = navigator.mediaDevices.getUserMedia.bind(navigator.mediaDevices);
      navigator.mediaDevices.getUserMedia = async (c) => {
        const stream = await ask(c);
        window.__track = stream.getVideoTracks()[0];
        Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
        return stream;
      };
    });
    await p.page.click('#cam-btn');
    await p.page.waitForFunction(() => window.__track);
    const r = await p.page.evaluate(() => ({ state: window.__selfie.cam.camState, track: window.__track.readyState, on: document.getElementById('cam').classList.contains('on') }));
    assert.deepEqual(r, { state: 'idle', track: 'ended', on: false });
    assert.deepEqual(await camText(p), { msg: 'Kamera dimatikan karena jendela ditutup. Nyalakan lagi untuk mengambil selfie.', btn: 'Nyalakan kamera', enabled: true });
  } finally {
    await p.close();
  }
});

test('minimizing while live keeps an earlier photo', async () => {
  const p = await selfiePage(await cameraBrowser('astronaut.png'));
  try {
    await setFaces(p, [[0.35, 0.3, 0.3, 0.4, 0.95]]);
    await p.page.click('#cam-btn');
    await p.page.waitForFunction(() => !document.getElementById('cam-btn').disabled, null, { timeout: 15000 });
    await p.page.click('#cam-btn');
    const first = await p.page.evaluate(() => window.__selfie.shot.selfie);
    await p.page.click('#cam-btn'); // retake: the camera is on again
    await p.page.waitForFunction(() => window.__selfie.cam.camState === 'live');
    await p.page.click('#win-min');
    const r = await p.page.evaluate(() => ({ state: window.__selfie.cam.camState, photo: window.__selfie.shot.selfie, shown: !document.getElementById('cam-photo').hidden, send: document.getElementById('checkin-send').textContent }));
    assert.deepEqual(r, { state: 'done', photo: first, shown: true, send: 'Pilih perasaanmu dulu' });
    assert.ok((await p.hostCalls()).some((c) => c.command === 'window:minimize'));
  } finally {
    await p.close();
  }
});

test('the real detector with the built model: a face in the portrait, none in a picture without one', async (t) => {
  for (const [picture, expectFace] of [
    ['astronaut.png', true],
    ['coffee.png', false],
  ]) {
    const p = await selfiePage(await cameraBrowser(picture), { stub: false });
    try {
      await p.page.click('#cam-btn');
      await p.page.waitForFunction(() => ['ready', 'failed'].includes(window.__selfie.detectorState()), null, { timeout: 30000 });
      assert.equal(await p.page.evaluate(() => window.__selfie.detectorState()), 'ready', picture);
      const faces = await p.page.evaluate(async () => {
        const video = document.getElementById('cam-video');
        let last = [];
        for (let i = 0; i < 5; i++) {
          await new Promise((r) => setTimeout(r, 100));
          last = window.__selfie.detectFaces(video);
        }
        return last;
      });
      if (expectFace) {
        assert.equal(faces.length, 1, picture);
        assert.ok(faces[0].score > 0.8, 'score ' + faces[0].score);
        t.diagnostic(picture + ': score ' + faces[0].score.toFixed(3) + ', box ' + [faces[0].x, faces[0].y, faces[0].width, faces[0].height].map(Math.round).join(' '));
      } else {
        assert.deepEqual(faces, [], picture);
      }
    } finally {
      await p.close();
    }
  }
});
