// How soon a key shows after the page has been quiet, for docs/web.md:
//   node measure_keys.mjs SITE [SAMPLES]
// The page is played to room 1 on its own clock and left alone for 10 s
// before each of SAMPLES keys (default 7): a letter, pressed as a keyboard
// presses it.  Timed from the key's event to the browser's frame after the
// game put the letter on the canvas, and to the frame after the page's
// text field showed the game's line with it (each the time taken in the
// frame's callback, not the frame's own start, which may precede the key).
// Each letter is taken back with Backspace before the next quiet spell.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import puppeteer from 'puppeteer-core';
import { serveFolder, chromiumArgs } from './serve.mjs';

const site = resolve(process.argv[2] || '');
const samples = Number(process.argv[3] || 7);
if (!process.argv[2]) {
  console.error('usage: node measure_keys.mjs SITE [SAMPLES]');
  process.exit(2);
}
const sleep = (ms) => new Promise((ok) => setTimeout(ok, ms));
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

const server = await serveFolder(site);
const profile = mkdtempSync(join(tmpdir(), 'raketa-chromium-'));
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  userDataDir: profile,
  args: [...chromiumArgs, '--window-size=1280,900'],
});
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 900 });
  await page.evaluateOnNewDocument(() => {
    window.raketaPutAt = 0;
    const put = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function (...args) {
      window.raketaPutAt = performance.now();
      return put.apply(this, args);
    };
    // From the key's event to the frames that show it on the canvas and
    // in the text field.
    // Listens for the next key; window.raketaKeyShown then resolves.
    window.raketaTimeKey = (letter) => {
      window.raketaKeyShown = new Promise((done) => {
        window.addEventListener('keydown', (e) => {
          const at = e.timeStamp;
          const shown = { canvas: null, field: null };
          const look = () => {
            const now = performance.now();
            if (shown.canvas === null && window.raketaPutAt > at) shown.canvas = now - at;
            if (shown.field === null && Module.raketaControls.gameLine().endsWith(letter)) shown.field = now - at;
            if (shown.canvas !== null && shown.field !== null) done(shown);
            else requestAnimationFrame(look);
          };
          requestAnimationFrame(look);
        }, { capture: true, once: true });
      });
    };
  });
  await page.goto(`http://127.0.0.1:${server.address().port}/index.html`, { waitUntil: 'load' });
  await page.waitForFunction(() => window.Module && Module.raketaReady === true, { timeout: 60000 });
  await page.focus('canvas');
  // Esc skips the intro and the landing; the meters show once the player
  // stands in room 1, whose text Tab shows whole.
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => !document.getElementById('stav-hry').hidden, { timeout: 20000 });
  await page.keyboard.press('Tab');
  const client = await page.createCDPSession();
  const canvas = [], field = [];
  for (let i = 0; i < samples; i++) {
    await sleep(10000);
    await page.evaluate(() => window.raketaTimeKey('k'));
    await client.send('Input.dispatchKeyEvent', { type: 'keyDown', key: 'k', code: 'KeyK', text: 'k', windowsVirtualKeyCode: 75 });
    await client.send('Input.dispatchKeyEvent', { type: 'keyUp', key: 'k', code: 'KeyK', windowsVirtualKeyCode: 75 });
    const shown = await Promise.race([page.evaluate(() => window.raketaKeyShown), sleep(5000).then(() => null)]);
    if (!shown) {
      const line = await page.evaluate(() => Module.raketaControls.gameLine());
      throw new Error(`key ${i + 1} did not show within 5 s (the game's line: "${line}")`);
    }
    canvas.push(shown.canvas);
    field.push(shown.field);
    console.log(`key ${i + 1}: on the canvas after ${shown.canvas.toFixed(1)} ms, in the text field after ${shown.field.toFixed(1)} ms`);
    await page.keyboard.press('Backspace');
  }
  console.log(`key to canvas after 10 s quiet: median ${median(canvas).toFixed(1)} ms ` +
              `(${Math.min(...canvas).toFixed(1)} to ${Math.max(...canvas).toFixed(1)}) over ${samples} keys`);
  console.log(`key to text field after 10 s quiet: median ${median(field).toFixed(1)} ms ` +
              `(${Math.min(...field).toFixed(1)} to ${Math.max(...field).toFixed(1)})`);
} finally {
  await browser.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
}
