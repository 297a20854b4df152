// Frame cost of the browser build in headless Chromium on SwiftShader (software rendering), at a
// phone's 390 x 844, with vsync and the frame-rate cap off so frames come as fast as the game and the
// rasteriser allow: milliseconds per frame on the menu and in a run, wall clock and inside the frame
// callback. Compare with the desktop build on llvmpipe:
//   xvfb-run -a -s "-screen 0 390x844x24" build/src/zorvik --size 390x844 --data DIR --autopilot --seconds 30
// Run after scripts/build-web.sh and scripts/test-web.sh (which fetches playwright-core):
//   node bench/web_frame_cost.mjs
import { createRequire } from 'node:module';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const modules = process.env.ZORVIK_NODE_MODULES ||
  path.join(process.env.ZORVIK_WEB_CACHE || path.join(os.homedir(), '.cache/zorvik-web'), 'node/node_modules');
const require = createRequire(path.join(modules, 'x.js'));
const { chromium } = require('playwright-core');

const data = fs.mkdtempSync(path.join(os.tmpdir(), 'zorvik-web-bench-'));
const server = spawn(process.env.ZORVIK_SERVER_BIN || path.join(root, 'build/server/zorvik-server'),
  ['--listen', '127.0.0.1:0', '--data', data, '--web', process.env.ZORVIK_WEB_DIR || path.join(root, 'build-web/web')],
  { stdio: ['ignore', 'pipe', 'inherit'] });
const port = await new Promise((resolve, reject) => {
  let out = '';
  server.on('exit', (code) => reject(new Error('zorvik-server exited with ' + code)));
  server.stdout.on('data', (chunk) => {
    out += chunk;
    const m = /listening on [^:]+:(\d+)/.exec(out);
    if (m) resolve(Number(m[1]));
  });
});
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist', '--no-sandbox',
    '--disable-gpu-vsync', '--disable-frame-rate-limit'],
});
try {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true });
  const page = await context.newPage();
  await page.goto(`http://127.0.0.1:${port}/`);
  await page.waitForFunction(() => typeof Module !== 'undefined' && Module.calledRun === true, null, { timeout: 120000 });
  await page.waitForTimeout(8000);  // loading, first shaders and glyphs, the menu sliding in
  const stats = () => page.evaluate(() => ({ t: performance.now(), ...JSON.parse(Module.UTF8ToString(Module._zorvik_frame_stats())) }));
  const measure = async (what) => {
    const a = await stats();
    await page.waitForTimeout(5000);
    const b = await stats();
    const n = b.frames - a.frames;
    console.log(`${what}: ${n} frames, ${((b.t - a.t) / n).toFixed(2)} ms a frame (wall), ` +
      `${((b.spentMs - a.spentMs) / n).toFixed(2)} ms inside the frame callback`);
  };
  await measure('menu');
  await page.touchscreen.tap(195, 633);  // "Tap to play"
  await page.waitForTimeout(1500);
  await measure('run');
} finally {
  await browser.close();
  server.kill('SIGTERM');
  fs.rmSync(data, { recursive: true, force: true });
}
