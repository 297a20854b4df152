// The web build in headless Chromium at a phone's size, talking to a local zorvik-server that also
// serves the page: it loads, runs on WebGL2 to the menu, a tap starts a run, swipes move the hero,
// the profile survives a reload, and the run's score reaches the server.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { createRequire } from 'node:module';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

const require = createRequire(path.join(process.env.ZORVIK_NODE_MODULES, 'x.js'));
const { chromium } = require('playwright-core');
const webDir = process.env.ZORVIK_WEB_DIR;
const shots = process.env.ZORVIK_SHOTS || '';
const viewport = { width: 390, height: 844 };

function startServer() {
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'zorvik-web-test-'));
  const proc = spawn(process.env.ZORVIK_SERVER_BIN,
    ['--listen', '127.0.0.1:0', '--data', data, '--web', webDir, '--threads', '2'], { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    let out = '';
    proc.on('exit', (code) => reject(new Error('zorvik-server exited with ' + code)));
    proc.stdout.on('data', (chunk) => {
      out += chunk;
      const m = /listening on [^:]+:(\d+)/.exec(out);
      if (m) resolve({ proc, data, port: Number(m[1]) });
    });
  });
}

async function probe(page) {
  return page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._zorvik_probe())));
}

async function waitFor(page, what, check, timeoutMs = 60000) {
  const end = Date.now() + timeoutMs;
  let last;
  while (Date.now() < end) {
    last = await probe(page);
    if (check(last)) return last;
    await page.waitForTimeout(100);
  }
  throw new Error('timed out waiting for ' + what + '; last state ' + JSON.stringify(last));
}

// The first response in `list` (filled by a listener) that `check` accepts, within a minute.
async function waitForResponse(list, check) {
  const end = Date.now() + 60000;
  while (Date.now() < end) {
    const found = list.find(check);
    if (found) return found;
    await new Promise((r) => setTimeout(r, 200));
  }
  throw new Error('no such response among ' + list.map((r) => r.url()).join(', '));
}

async function frames(page) {
  return page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._zorvik_frame_stats())));
}

// A finger swipe through the DevTools protocol: touch events as a phone sends them.
async function swipe(cdp, from, to, steps = 6) {
  const point = (p) => [{ x: p.x, y: p.y, id: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(from) });
  for (let i = 1; i <= steps; ++i) {
    const t = i / steps;
    await cdp.send('Input.dispatchTouchEvent', {
      type: 'touchMove', touchPoints: point({ x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t }) });
    await new Promise((r) => setTimeout(r, 16));
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

async function openPage(browser, url) {
  const context = await browser.newContext({ viewport, hasTouch: true, isMobile: true, deviceScaleFactor: 1 });
  const page = await context.newPage();
  const log = [];
  page.on('console', (m) => log.push(m.text()));
  page.on('pageerror', (e) => log.push('page error: ' + e.message));
  // The game posts the player's score as it starts and after runs: keep every answer the server gave.
  const posts = [];
  page.on('response', (r) => { if (r.url().endsWith('/PostScoreKV.php')) posts.push(r); });
  // The CJK fonts are fetched only when needed; every font the page asked for, with its answer.
  const fonts = [];
  page.on('response', (r) => { if (/\.tt[cf]$/.test(r.url())) fonts.push({ url: r.url(), status: r.status() }); });
  // The room service's WebSocket and what it said.
  const sockets = [];
  page.on('websocket', (ws) => {
    const s = { url: ws.url(), received: [] };
    ws.on('framereceived', (f) => s.received.push(String(f.payload)));
    sockets.push(s);
  });
  await page.goto(url);
  await page.waitForFunction(() => typeof Module !== 'undefined' && Module.calledRun === true, null, { timeout: 120000 });
  return { context, page, log, posts, fonts, sockets };
}

test('the game plays in a phone browser against a local server', { timeout: 600000 }, async () => {
  const server = await startServer();
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM,
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist', '--no-sandbox'],
  });
  try {
    const url = `http://127.0.0.1:${server.port}/`;
    const { context, page, log, posts, fonts, sockets } = await openPage(browser, url);
    const webgl2 = await page.evaluate(() => {
      const gl = document.getElementById('canvas').getContext('webgl2');
      return gl ? gl.getParameter(gl.VERSION) : null;
    });
    assert.match(String(webgl2), /WebGL 2/, 'the canvas runs on WebGL2');
    const size = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    assert.deepEqual(size, [viewport.width, viewport.height], 'the canvas fills the portrait screen');

    // The menu: the loading scene hands over to it and it stays put until the player taps.
    await waitFor(page, 'the menu', (s) => s.status === 0 && 'coins' in s);
    await page.waitForTimeout(3000);
    assert.equal((await probe(page)).status, 0, 'the menu waits for a tap: ' + log.slice(-5).join(' | '));
    if (shots) await page.screenshot({ path: path.join(shots, 'web-menu.png') });

    const cdp = await context.newCDPSession(page);
    // "Tap to play" sits below the hero.
    await page.touchscreen.tap(viewport.width / 2, viewport.height * 0.75);
    await waitFor(page, 'a run', (s) => s.status === 2 && typeof s.lane === 'number');
    const before = await frames(page);
    await page.waitForTimeout(2500);

    const lane = (await probe(page)).lane;
    const towards = lane <= 0 ? 1 : -1;
    const mid = { x: viewport.width / 2, y: viewport.height * 0.6 };
    await swipe(cdp, mid, { x: mid.x + towards * 150, y: mid.y });
    await waitFor(page, 'a lane change', (s) => s.lane === lane + towards, 3000);

    await swipe(cdp, mid, { x: mid.x, y: mid.y - 200 });
    await waitFor(page, 'a jump', (s) => s.heroY > s.ground + 0.5, 3000);
    if (shots) await page.screenshot({ path: path.join(shots, 'web-run.png') });
    const after = await frames(page);
    const frameMs = (after.spentMs - before.spentMs) / Math.max(1, after.frames - before.frames);
    console.log(`browser frame cost: ${frameMs.toFixed(2)} ms over ${after.frames - before.frames} frames`);

    // The score post reached the server that served the page and was stored.
    const end = Date.now() + 60000;
    while (posts.length === 0 && Date.now() < end) await page.waitForTimeout(200);
    assert.ok(posts.length > 0, 'the game posted a score');
    assert.equal(posts[0].status(), 200);
    assert.equal(await posts[0].text(), 'Done');
    const board = await fetch(`${url}GetScoreKV.php`, {
      method: 'POST', headers: { 'Content-Type': 'application/x-www-form-urlencoded' },
      body: 'table=useKorvane&limit=30' }).then((r) => r.text());
    assert.notEqual(board, 'null', 'the ranking holds the posted score');

    // The profile is in IndexedDB: a reload reads back the same preferences.
    await page.waitForFunction(() => (Module.zorvikSyncCount || 0) > 0, null, { timeout: 30000 });
    await page.waitForTimeout(1000);
    // One "key<TAB>..." line per preference; the game rewrites some values as it starts, so the keys
    // are compared, and the reloaded game must say it read the file rather than starting empty.
    const keys = () => page.evaluate(() => new TextDecoder().decode(Module.FS.readFile('/data/preferences.dat'))
      .split('\n').map((line) => line.split('\t')[0]).filter((k) => k.length > 0));
    const saved = await keys();
    assert.ok(saved.length > 5, 'the profile holds the player\'s data: ' + saved.length + ' keys');
    // The social account is a file beside the preferences with no flush of its own: one logged in
    // here (as the game's log-in box would) is kept when the page is left, and the reloaded game
    // calls the social network with its token.
    const secret = 'BrowserTestSecret'.repeat(3);  // letters and digits, as the game makes them
    const login = await fetch(`${url}social/login`, {
      method: 'POST', headers: { 'Content-Type': 'application/x-www-form-urlencoded' },
      body: `name=WebTester&picture=0&secret=${secret}&scope=public_profile` }).then((r) => r.json());
    assert.ok(login.access_token && login.user_id, 'the server logged the tester in: ' + JSON.stringify(login));
    const account = { name: 'WebTester', picture: 0, secret, token: login.access_token, userId: login.user_id };
    const synced = await page.evaluate(() => Module.zorvikSyncCount);
    await page.evaluate((text) => {
      Module.FS.writeFile('/data/social-account.json', text);
      window.dispatchEvent(new Event('pagehide'));
    }, JSON.stringify(account));
    await page.waitForFunction((n) => Module.zorvikSyncCount > n, synced, { timeout: 30000 });
    log.length = 0;
    const social = [];
    page.on('response', (r) => { if (r.url().includes('/graph/')) social.push(r); });
    await page.reload();
    await page.waitForFunction(() => typeof Module !== 'undefined' && Module.calledRun === true, null, { timeout: 120000 });
    await page.waitForTimeout(1000);
    assert.ok(!log.some((l) => l.includes('not found; starting empty')), 'the reloaded game found its profile');
    const reloaded = new Set(await keys());
    for (const k of saved) assert.ok(reloaded.has(k), 'the key ' + k + ' survives a reload');
    const me = await waitForResponse(social, (r) => r.url().includes('/graph/me?fields=first_name'));
    assert.equal(me.request().headers().authorization, 'Bearer ' + login.access_token, 'the token went with the call');
    assert.equal(me.status(), 200);
    assert.equal((await me.json()).first_name, 'WebTester');

    // Two-player races: ONLINE opens the opponent search, which connects to the room service over the
    // browser's WebSocket to the same server and, finding no one, opens a room to wait in.
    await waitFor(page, 'the menu after the reload', (s) => s.status === 0 && s.room === 'off');
    await page.waitForTimeout(3000);  // the menu's buttons slide in
    await page.touchscreen.tap(viewport.width * 0.856, viewport.height * 0.903);
    await waitFor(page, 'a room', (s) => s.room === 'room', 20000);
    assert.equal(sockets.length, 1, 'one room connection');
    assert.equal(sockets[0].url, `ws://127.0.0.1:${server.port}/room`);
    const said = sockets[0].received.map((f) => JSON.parse(f).ev);
    assert.ok(said.includes('welcome') && said.includes('joined'), 'the service welcomed the player and seated it: ' + said);
    assert.deepEqual(fonts, [], 'an English page with Latin text fetches no CJK font');
    await context.close();

    // A Japanese interface fetches its font from beside the page once it starts.
    const japanese = await openPage(browser, url + '?language=JA');
    await waitFor(japanese.page, 'the Japanese menu', (s) => s.status === 0);
    const fontEnd = Date.now() + 60000;
    while (japanese.fonts.length === 0 && Date.now() < fontEnd) await japanese.page.waitForTimeout(200);
    assert.ok(japanese.fonts.length > 0 && japanese.fonts.every((f) => /\/fonts\/NotoSansCJK-(Regular|Bold)\.ttc$/.test(f.url) && f.status === 200),
      'the CJK font came: ' + JSON.stringify(japanese.fonts));
    await japanese.page.waitForTimeout(3000);
    if (shots) await japanese.page.screenshot({ path: path.join(shots, 'web-menu-ja.png') });
    await japanese.context.close();

    let bytes = 0, packed = 0;
    for (const f of fs.readdirSync(webDir)) {
      const file = path.join(webDir, f);
      if (!fs.statSync(file).isFile()) continue;
      const data = fs.readFileSync(file);
      bytes += data.length;
      packed += zlib.gzipSync(data, { level: 9 }).length;
    }
    console.log(`download: ${(bytes / 1e6).toFixed(1)} MB, ${(packed / 1e6).toFixed(1)} MB gzip-compressed`);
    assert.ok(packed < 15e6, 'the page downloads in under 15 MB compressed');
  } finally {
    await browser.close();
    server.proc.kill('SIGTERM');
    fs.rmSync(server.data, { recursive: true, force: true });
  }
});
