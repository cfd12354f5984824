// The game as the page's own text on a phone held upright (emulated Pixel
// 5, touch), on the test's clock (index.html?manual):
//   node phone_view.mjs SITE OUT
// Room 1's text, the answers, the meters and the carried items must be
// the page's own text at 14 CSS px or more, the picture a small header
// above them; a game is saved and loaded again through the page's list of
// saved games.  The screenshots of each step are left in OUT, to be
// looked at.
import { mkdirSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { KnownDevices } from 'puppeteer-core';
import { inBrowser } from './serve.mjs';

const [siteArg, outArg] = process.argv.slice(2);
if (!siteArg || !outArg) {
  console.error('usage: node phone_view.mjs SITE OUT');
  process.exit(2);
}
const site = resolve(siteArg);
const out = resolve(outArg);
mkdirSync(out, { recursive: true });
let failures = 0;
function fail(message) {
  failures++;
  console.error('FAIL: ' + message);
}

async function tap(page, selector) {
  const element = await page.$(selector);
  if (!element) throw new Error(`nothing on the page matches ${selector}`);
  await element.tap();
}
const periods = (page, n) => page.evaluate((count) => Module.runPeriods(count), n);

// Text typed by the phone's keyboard into the focused field, then its Enter.
async function phoneLine(client, text) {
  await client.send('Input.insertText', { text });
  await client.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', key: 'Enter', code: 'Enter', windowsVirtualKeyCode: 13 });
  await client.send('Input.dispatchKeyEvent', { type: 'char', key: 'Enter', text: '\r', windowsVirtualKeyCode: 13 });
  await client.send('Input.dispatchKeyEvent', { type: 'keyUp', key: 'Enter', code: 'Enter', windowsVirtualKeyCode: 13 });
}

// Every piece of the game's text the player must read, with the smallest
// font size among them.
async function readable(page, step) {
  const seen = await page.evaluate(() => {
    const parts = {
      record: [...document.querySelectorAll('#zaznam p')].slice(-3),
      meters: [...document.querySelectorAll('#meraky li span')],
      carried: [...document.querySelectorAll('#nesene, #veci')],
    };
    const sizes = {};
    for (const [name, elements] of Object.entries(parts)) {
      const shown = elements.filter((e) => e.getClientRects().length > 0 && e.textContent.trim() !== '');
      sizes[name] = shown.length ? Math.min(...shown.map((e) => parseFloat(getComputedStyle(e).fontSize))) : 0;
    }
    const canvas = document.getElementById('hra-platno').getBoundingClientRect();
    return { sizes, canvasHeight: canvas.height, height: window.innerHeight };
  });
  for (const [name, size] of Object.entries(seen.sizes)) {
    if (size < 14) fail(`${step}: the ${name} ${size ? `is at ${size} CSS px` : 'is not shown'}`);
  }
  if (seen.canvasHeight > seen.height / 3) fail(`${step}: the picture takes ${seen.canvasHeight} of ${seen.height} px`);
  console.log(`${step}: record, meters and carried items at ${JSON.stringify(seen.sizes)} CSS px; picture ${Math.round(seen.canvasHeight)} px high`);
}

await inBrowser(site, '?manual', async (browser, url) => {
  const page = await browser.newPage();
  await page.emulate(KnownDevices['Pixel 5']);
  page.on('pageerror', (e) => fail('the page threw: ' + e.message));
  const client = await page.createCDPSession();
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => window.Module && Module.raketaReady === true, { timeout: 60000 });

  await tap(page, '#klavesa-esc');
  await periods(page, 110);
  await tap(page, 'button[data-key="Tab"]');
  await periods(page, 2);
  await page.screenshot({ path: join(out, 'phone_text_room1.png') });
  await readable(page, 'room 1');
  const meters = await page.$$eval('#meraky li', (items) => items.map((li) => li.textContent));
  if (meters.length < 4 || !meters.every((m) => /\d+ %$/.test(m))) fail(`the meters read ${JSON.stringify(meters)}`);
  else console.log(`the meters read ${meters.join(', ')}`);

  await tap(page, '#hra-platno');
  await phoneLine(client, 'prohledej místnost');
  await periods(page, 60);
  await page.screenshot({ path: join(out, 'phone_text_searched.png') });
  await readable(page, 'searched');

  // Saved through the page: "Uložit", the dialog's list, the name typed.
  await tap(page, 'button[data-key="F3"]');
  const saving = periods(page, 2);
  await page.waitForFunction(() => Module.dialogOpen() && !document.getElementById('dialog-soubory').hidden, { timeout: 20000 });
  await page.screenshot({ path: join(out, 'phone_text_save_dialog.png') });
  await tap(page, '#prikaz');
  await phoneLine(client, 'telefon');
  await saving;
  await page.evaluate(() => Module.savesSynced());
  const saved = await page.evaluate(() => Module.FS.analyzePath(Module.raketaSaveFolder + '/telefon.sav').exists);
  if (!saved) fail('the save through the page made no telefon.sav');

  // Loaded through the page's list: "Nahrát", a touch on the save's name.
  await tap(page, 'button[data-key="F2"]');
  const loading = periods(page, 2);
  await page.waitForFunction(() => Module.dialogOpen() && document.querySelectorAll('#dialog-seznam button').length > 0, { timeout: 20000 });
  await page.screenshot({ path: join(out, 'phone_text_load_dialog.png') });
  const names = await page.$$eval('#dialog-seznam button', (buttons) => buttons.map((b) => b.textContent));
  if (!names.includes('telefon')) fail(`the page's list of saved games holds ${JSON.stringify(names)}`);
  const [entry] = await page.$$('xpath/.//ul[@id="dialog-seznam"]//button[normalize-space()="telefon"]');
  if (entry) await entry.tap();
  await loading;
  await periods(page, 5);
  const closed = await page.evaluate(() => !Module.dialogOpen() && document.getElementById('dialog-soubory').hidden);
  if (!closed) fail('a touch on the saved game in the page\'s list did not load it (the dialog is still open)');
  else console.log('a game was saved and loaded again through the page\'s own list');
  await page.screenshot({ path: join(out, 'phone_text_loaded.png') });
});
if (failures) {
  console.error(`${failures} check(s) failed; the screenshots are in ${out}`);
  process.exit(1);
}
console.log(`the phone reads the game as the page's text; its screenshots are in ${out}`);
