// Shared set-up of the pet page tests: the page served over loopback, headless Chromium with a
// controlled clock, and a stand-in host page API that answers `pet_area` and records every command.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const UI = fileURLToPath(new URL('../../../ui/', import.meta.url));
const TYPES = { '.html': 'text/html; charset=utf-8', '.webp': 'image/webp', '.png': 'image/png' };

export const START = new Date('2026-03-02T08:00:00Z');

// Work area 1920 x 1040 at scale 1, window 124 x 184 ("sedang"): maxX 1796, corner 1772, maxY 856,
// floorY 858 (the feet sit 2 px above the window's bottom at this sprite height).
export const AREA = Object.freeze({
  x: 0, y: 0, w: 1920, h: 1040, scale: 1, ww: 124, wh: 184, idle: 0,
  mode: 'jalan', size: 'sedang', gravity: 'taskbar',
});

/** Serves ui/ on 127.0.0.1; `lastModified[path]` sets (or, when null, leaves out) the header. */
export async function serveUi() {
  const lastModified = {};
  const server = createServer(async (req, res) => {
    const path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = normalize(join(UI, path));
    if (!file.startsWith(UI)) { res.writeHead(403).end(); return; }
    try {
      const data = await readFile(file);
      const headers = { 'content-type': TYPES[extname(file)] || 'application/octet-stream' };
      const stamp = path in lastModified ? lastModified[path] : 'Mon, 02 Mar 2026 07:00:00 GMT';
      if (stamp) headers['last-modified'] = stamp;
      res.writeHead(200, headers);
      res.end(req.method === 'HEAD' ? undefined : data);
    } catch {
      res.writeHead(404).end();
    }
  });
  await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
  const base = `http://127.0.0.1:${server.address().port}/`;
  return { base, lastModified, close: () => new Promise((ok) => server.close(ok)) };
}

export function launch() {
  return chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'], headless: true });
}

// Runs in the page before its own script: the stand-in host page API and a scripted Math.random.
function standIn(cfg) {
  const pet = {
    area: cfg.area, areaFails: !!cfg.areaFails, holdMoves: !!cfg.holdMoves,
    calls: [], held: [], inFlight: 0, maxInFlight: 0, win: null, listeners: {},
    random: cfg.random.slice(), randomDefault: cfg.randomDefault,
  };
  window.__pet = pet;
  Math.random = () => (pet.random.length ? pet.random.shift() : pet.randomDefault);
  if (cfg.storage && !sessionStorage.getItem('pet-test-seeded')) {
    sessionStorage.setItem('pet-test-seeded', '1');
    for (const [k, v] of Object.entries(cfg.storage)) localStorage.setItem(k, v);
  }
  sessionStorage.setItem('pet-test-loads', String(Number(sessionStorage.getItem('pet-test-loads') || 0) + 1));
  if (!cfg.withHost) return;
  const refuse = () => Promise.reject('refused');
  window.pelicorvaHost = {
    invoke(command, args) {
      pet.calls.push({ command, args: args === undefined ? null : JSON.parse(JSON.stringify(args)) });
      if (command === 'pet_area') return pet.areaFails ? refuse() : Promise.resolve({ ...pet.area });
      if (command === 'pet_move') {
        pet.inFlight += 1;
        pet.maxInFlight = Math.max(pet.maxInFlight, pet.inFlight);
        const finish = () => { pet.inFlight -= 1; pet.win = { x: args.x, y: args.y }; };
        if (!pet.holdMoves) { finish(); return Promise.resolve(null); }
        return new Promise((resolve) => pet.held.push(() => { finish(); resolve(null); }));
      }
      return Promise.resolve(null);
    },
    listen(event, handler) {
      (pet.listeners[event] ||= []).push(handler);
      return Promise.resolve(() => {});
    },
    window: {
      minimize: refuse, toggleMaximize: refuse, close: refuse, startDragging: refuse,
      isMinimized: () => Promise.resolve(false), onResized: () => Promise.resolve(() => {}),
    },
    app: { getVersion: () => Promise.resolve('0.4.6') },
    autostart: { enable: refuse, disable: refuse, isEnabled: refuse },
    updater: { check: refuse, download: refuse, install: refuse, downloadAndInstall: refuse },
  };
}

/**
 * Opens the pet page. Options: width, height, dpr, area (merged over AREA), storage (localStorage
 * seeded once), random (the page's first Math.random values), randomDefault, holdMoves, areaFails,
 * withHost (default true), server (from serveUi; one is made when missing).
 */
export async function openPet(browser, opts = {}) {
  const server = opts.server || await serveUi();
  const context = await browser.newContext({
    viewport: { width: opts.width || 124, height: opts.height || 184 },
    deviceScaleFactor: opts.dpr || 1,
  });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e));
  // Time stands still except when a test runs it forward.
  await page.clock.install({ time: START });
  await page.clock.pauseAt(new Date(START.getTime() + 1000));
  await page.addInitScript(standIn, {
    area: { ...AREA, ...(opts.area || {}) },
    storage: opts.storage || null,
    random: opts.random || [],
    randomDefault: opts.randomDefault ?? 0.6,
    holdMoves: opts.holdMoves,
    areaFails: opts.areaFails,
    withHost: opts.withHost ?? true,
  });
  await page.goto(server.base + 'tovik-pet.html');
  await page.clock.runFor(1);
  const pet = {
    page, errors, server,
    calls: (command) => page.evaluate((c) => window.__pet.calls.filter((k) => !c || k.command === c), command),
    moves: async () => (await pet.calls('pet_move')).map((c) => c.args),
    win: () => page.evaluate(() => window.__pet.win),
    setArea: (patch) => page.evaluate((p) => Object.assign(window.__pet.area, p), patch),
    pushRandom: (...values) => page.evaluate((v) => window.__pet.random.push(...v), values),
    emit: (event) => page.evaluate((e) => (window.__pet.listeners[e] || []).forEach((h) => h({ event: e, payload: null })), event),
    // Answers the oldest held pet_move and lets the page react (a real task, not a faked timer).
    releaseMove: () => page.evaluate(async () => {
      const f = window.__pet.held.shift();
      if (f) f();
      await new Promise((ok) => { const c = new MessageChannel(); c.port1.onmessage = ok; c.port2.postMessage(0); });
      return !!f;
    }),
    run: (ms) => page.clock.runFor(ms),
    cell: () => page.evaluate(() => {
      const [px, py] = getComputedStyle(document.getElementById('sprite')).backgroundPosition
        .split(' ').map(parseFloat);
      return Math.round(px / (100 / 7)) + 8 * Math.round(py / 20);
    }),
    hasClass: (name) => page.evaluate((n) => document.body.classList.contains(n), name),
    storage: () => page.evaluate(() => ({ ...localStorage })),
    close: async () => { await context.close(); if (!opts.server) await server.close(); },
  };
  return pet;
}

// Cells of the named animations, for telling which one is showing.
export const CELLS = {
  idle: [0, 1, 2, 3], wave: [4, 5, 6, 7], cheer: [8, 9, 10, 11], look: [12, 13, 14, 15],
  sitdown: [16, 17, 18, 19], sit: [20, 21, 22, 23], scratch: [24, 25, 26, 27], sleep: [28], jump: [29],
  land: [30, 31], walkL: [32, 33, 34, 35, 36, 37], walkR: [38, 39, 40, 41, 42, 43],
};
