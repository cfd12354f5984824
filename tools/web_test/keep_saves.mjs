// Saves that survive, in headless Chromium:
//   node keep_saves.mjs SITE [RELOADS]
// - in RELOADS new profiles (default 50), a game left in room 1 by the
//   page's first reload is offered by the next page's intro;
// - where the kept game's write never reaches IndexedDB as the page goes,
//   the next page still offers it (its copy in localStorage), and the
//   database has it afterwards;
// - two tabs of one profile each save a game of another name: both saves
//   are kept, each tab lists the other's, and the second tab says that the
//   game is open elsewhere.
// The pages run on the test's clock (index.html?manual).
import { resolve } from 'node:path';
import { inBrowser } from './serve.mjs';

const site = resolve(process.argv[2] || '');
const reloads = Number(process.argv[3] || 50);
if (!process.argv[2]) {
  console.error('usage: node keep_saves.mjs SITE [RELOADS]');
  process.exit(2);
}
let failures = 0;
function fail(message) {
  failures++;
  console.error('FAIL: ' + message);
}
const OFFER = 'Uložená hra čeká';

async function open(page, url) {
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => window.Module && Module.raketaReady === true, { timeout: 60000 });
  await page.focus('canvas');
}

// Esc skips the intro; room 1 is reached and its text shown whole.
async function toRoom1(page) {
  // A tab in the background has no keyboard, and its game stands.
  await page.bringToFront();
  await page.focus('canvas');
  await page.keyboard.press('Escape');
  await page.evaluate(() => Module.runPeriods(110));
  await page.keyboard.press('Tab');
  await page.evaluate(() => Module.runPeriods(2));
}

async function offered(page) {
  await page.evaluate(() => Module.runPeriods(3));
  return page.evaluate((offer) => [...document.querySelectorAll('#zaznam p')].some((p) => p.textContent.includes(offer)), OFFER);
}

async function firstReloads(browser, url) {
  let kept = 0;
  for (let i = 0; i < reloads; i++) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await open(page, url);
    await toRoom1(page);
    await open(page, url);
    if (await offered(page)) kept++;
    await context.close();
  }
  if (kept !== reloads) fail(`the first reload of a new profile offered the kept game ${kept} times of ${reloads}`);
  else console.log(`the first reload of a new profile offered the kept game ${kept} times of ${reloads}`);
}

// The page goes with every IndexedDB write refused from then on: the game
// must come back from its copy, and reach the database on the next visit.
async function keptWithoutTheDatabase(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.evaluateOnNewDocument(() => {
    if (sessionStorage.getItem('bez-zapisu')) return;
    sessionStorage.setItem('bez-zapisu', '1');
    window.addEventListener('pagehide', () => {
      IDBDatabase.prototype.transaction = function () { throw new DOMException('refused', 'AbortError'); };
    }, { capture: true });
  });
  await open(page, url);
  await toRoom1(page);
  await open(page, url);
  if (!(await offered(page))) fail('a kept game whose write never reached IndexedDB was not offered');
  await page.evaluate(() => Module.savesSynced());
  // The copy's work is done: without it, the database alone offers the game.
  const copyLeft = await page.evaluate(() => localStorage.getItem('raketa-pokracovani') !== null);
  if (copyLeft) fail('the kept game\'s copy stayed in localStorage after the database had the game');
  const inDatabase = await page.evaluate(() => new Promise((ok) => {
    const request = indexedDB.open(Module.raketaSaveFolder);
    request.onerror = () => ok(false);
    request.onsuccess = () => {
      const got = request.result.transaction(['FILE_DATA']).objectStore('FILE_DATA').get(Module.raketaKeptGame);
      got.onsuccess = () => ok(!!got.result && got.result.contents.length > 0);
      got.onerror = () => ok(false);
    };
  }));
  if (!inDatabase) fail('the kept game did not reach IndexedDB from its copy');
  else console.log('a kept game whose write never reached IndexedDB came back from its copy, and reached the database');
  await context.close();
}

async function saveAs(page, name) {
  await page.bringToFront();
  await page.focus('canvas');
  await page.keyboard.press('F3');
  const done = page.evaluate(() => Module.runPeriods(2));
  await page.waitForFunction(() => Module.dialogOpen(), { polling: 20, timeout: 20000 });
  await page.keyboard.type(name);
  await page.keyboard.press('Enter');
  await done;
  await page.evaluate(() => Module.savesSynced());
}

async function listed(page) {
  return page.evaluate(() => Module.FS.readdir(Module.raketaSaveFolder).filter((n) => n.endsWith('.sav')).sort());
}

async function twoTabs(browser, url) {
  const context = await browser.createBrowserContext();
  const first = await context.newPage();
  await open(first, url);
  const second = await context.newPage();
  await open(second, url);
  const told = await second.$eval('#zprava', (p) => p.textContent);
  if (!told.includes('jiné kartě')) fail(`the second tab says "${told}", not that the game is open elsewhere`);
  for (const page of [first, second]) await toRoom1(page);
  await saveAs(first, 'prvni');
  await saveAs(second, 'druha');
  // Each tab hears of the other's save.
  await first.waitForFunction(() => Module.FS.analyzePath(Module.raketaSaveFolder + '/druha.sav').exists, { timeout: 5000 })
    .catch(() => fail('the first tab does not list the second tab\'s save'));
  const third = await context.newPage();
  await open(third, url);
  const kept = await listed(third);
  if (!kept.includes('prvni.sav') || !kept.includes('druha.sav')) {
    fail(`after two tabs saved "prvni" and "druha" the browser keeps ${JSON.stringify(kept)}`);
  } else {
    console.log(`two tabs saved "prvni" and "druha"; the browser keeps both (${kept.join(', ')})`);
  }
  await context.close();
}

await inBrowser(site, '?manual', async (browser, url) => {
  await twoTabs(browser, url);
  await keptWithoutTheDatabase(browser, url);
  await firstReloads(browser, url);
});
if (failures) {
  console.error(`${failures} check(s) failed`);
  process.exit(1);
}
console.log('the kept game and the saves of two tabs survive');
