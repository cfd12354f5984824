// Typing on a phone, in headless Chromium on an emulated Pixel 5, with the
// page on its own clock as a player has it:
//   node phone_input.mjs SITE
// A line is typed into the page's text field in each of the ways phone
// keyboards send text: a letter at a time with no key events (0, 50 and
// 300 ms apart), a word at a time composed and committed with the space
// after it, pasted, and over a line selected whole and deleted.  Each time
// the game's command line must hold exactly the line, and once sent, the
// page's record of the game must show it as the player's.  Then the two
// buttons that end the game must ask before they do.
import { resolve } from 'node:path';
import { KnownDevices } from 'puppeteer-core';
import { inBrowser } from './serve.mjs';

const site = resolve(process.argv[2] || '');
if (!process.argv[2]) {
  console.error('usage: node phone_input.mjs SITE');
  process.exit(2);
}
const sleep = (ms) => new Promise((ok) => setTimeout(ok, ms));
let failures = 0;
function fail(message) {
  failures++;
  console.error('FAIL: ' + message);
}

// The game's line once it has stopped changing (the game takes what came
// and shows its line again within a frame or two).
async function settledLine(page) {
  let last = null;
  for (let same = 0; same < 3;) {
    await sleep(100);
    const now = await page.evaluate(() => Module.raketaControls.gameLine());
    same = now === last ? same + 1 : 0;
    last = now;
  }
  return last;
}

async function lettersByInsertText(client, line, gap) {
  for (const ch of line) {
    await client.send('Input.insertText', { text: ch });
    if (gap) await sleep(gap);
  }
}

// Gboard's way: each word composed letter by letter, committed, and the
// space inserted after it.
async function wordsComposed(client, line) {
  const words = line.split(' ');
  for (let w = 0; w < words.length; w++) {
    const word = words[w];
    for (let i = 1; i <= word.length; i++) {
      await client.send('Input.imeSetComposition', { text: word.slice(0, i), selectionStart: i, selectionEnd: i });
    }
    await client.send('Input.insertText', { text: word });
    if (w < words.length - 1) await client.send('Input.insertText', { text: ' ' });
  }
}

async function pasted(page, client, line) {
  await page.evaluate((text) => navigator.clipboard.writeText(text), line);
  await client.send('Input.dispatchKeyEvent', { type: 'keyDown', key: 'v', code: 'KeyV', modifiers: 2,
                                                windowsVirtualKeyCode: 86, commands: ['paste'] });
  await client.send('Input.dispatchKeyEvent', { type: 'keyUp', key: 'v', code: 'KeyV', modifiers: 2,
                                                windowsVirtualKeyCode: 86 });
}

// Text typed, then selected whole and deleted with the keyboard's
// Backspace, then the line.
async function overADeletedLine(page, client, line) {
  await lettersByInsertText(client, 'nesmysl', 0);
  await settledLine(page);
  await client.send('Input.dispatchKeyEvent', { type: 'keyDown', key: 'a', code: 'KeyA', modifiers: 2,
                                                windowsVirtualKeyCode: 65, commands: ['selectAll'] });
  await client.send('Input.dispatchKeyEvent', { type: 'keyUp', key: 'a', code: 'KeyA', modifiers: 2, windowsVirtualKeyCode: 65 });
  await client.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', key: 'Backspace', code: 'Backspace', windowsVirtualKeyCode: 8 });
  await client.send('Input.dispatchKeyEvent', { type: 'keyUp', key: 'Backspace', code: 'Backspace', windowsVirtualKeyCode: 8 });
  const emptied = await settledLine(page);
  if (emptied !== '') fail(`select-all and Backspace left "${emptied}" on the game's line`);
  await lettersByInsertText(client, line, 0);
}

async function phoneEnter(client) {
  await client.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', key: 'Enter', code: 'Enter', windowsVirtualKeyCode: 13 });
  await client.send('Input.dispatchKeyEvent', { type: 'char', key: 'Enter', text: '\r', windowsVirtualKeyCode: 13 });
  await client.send('Input.dispatchKeyEvent', { type: 'keyUp', key: 'Enter', code: 'Enter', windowsVirtualKeyCode: 13 });
}

const ways = [
  ['a letter at a time, at once', (page, client, line) => lettersByInsertText(client, line, 0)],
  ['a letter at a time, 50 ms apart', (page, client, line) => lettersByInsertText(client, line, 50)],
  ['a letter at a time, 300 ms apart', (page, client, line) => lettersByInsertText(client, line, 300)],
  ['a word at a time, composed', (page, client, line) => wordsComposed(client, line)],
  ['pasted', (page, client, line) => pasted(page, client, line)],
  ['over a line selected and deleted', (page, client, line) => overADeletedLine(page, client, line)],
];

async function typesEachWay(browser, url) {
  const context = await browser.createBrowserContext();
  await context.overridePermissions(new URL(url).origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  const page = await context.newPage();
  await page.emulate(KnownDevices['Pixel 5']);
  page.on('pageerror', (e) => fail('the page threw: ' + e.message));
  const client = await page.createCDPSession();
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => window.Module && Module.raketaReady === true, { timeout: 60000 });
  // Esc skips the intro and the landing; the meters show once the player
  // stands in room 1.
  await page.tap('#klavesa-esc');
  await page.waitForFunction(() => !document.getElementById('stav-hry').hidden, { timeout: 20000 });
  await page.tap('#hra-platno');
  // Room 1's text in whole, so that the lines below are answered at once.
  await page.evaluate(() => Module.raketaControls.pressKey('Tab'));
  await settledLine(page);
  const lines = ['vem tatranku', 'prohledej místnost', 'jdi na sever', 'otevři dveře', 'seber klíč', 'podívej se'];
  for (let i = 0; i < ways.length; i++) {
    const [way, type] = ways[i];
    const line = lines[i];
    await type(page, client, line);
    const got = await settledLine(page);
    const field = await page.$eval('#prikaz', (f) => f.value);
    if (got !== line) fail(`${way}: the game's line is "${got}", typed "${line}"`);
    else if (field !== line) fail(`${way}: the field shows "${field}", typed "${line}"`);
    else console.log(`${way}: the game's line is "${got}"`);
    await phoneEnter(client);
    await settledLine(page);
    const recorded = await page.evaluate(() => [...document.querySelectorAll('#zaznam p.hrac')].map((p) => p.textContent));
    if (recorded[recorded.length - 1] !== 'Ty: ' + line) {
      fail(`${way}: the record's last line of the player is "${recorded[recorded.length - 1]}", sent "${line}"`);
    }
  }
  await context.close();
}

// "Nová hra" and "Konec" ask first: one touch leaves the game running.
async function endingButtonsAsk(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.emulate(KnownDevices['Pixel 5']);
  page.on('pageerror', (e) => fail('the page threw: ' + e.message));
  await page.goto(url + '?manual', { waitUntil: 'load' });
  await page.waitForFunction(() => window.Module && Module.raketaReady === true, { timeout: 60000 });
  await page.tap('#klavesa-esc');
  await page.evaluate(() => Module.runPeriods(110));
  const end = await page.$('button[data-key="F10"]');
  await end.tap();
  await page.evaluate(() => Module.runPeriods(2));
  const asked = await page.evaluate((b) => ({ text: b.textContent, running: Module.raketaRunning }), end);
  if (!asked.running) fail('one touch of "Konec" ended the game');
  else console.log(`one touch of "Konec" asks: "${asked.text}"`);
  await end.tap();
  await page.evaluate(() => Module.runPeriods(2));
  const ended = await page.waitForFunction(() => !Module.raketaRunning, { timeout: 10000 }).then(() => true, () => false);
  if (!ended) fail('a second touch of "Konec" did not end the game');
  await context.close();
}

// Ctrl+L and F6 go to the address bar, Ctrl+R reloads: the page leaves
// them to the browser (their default actions are not prevented); Ctrl+S
// saves quickly instead of F6, and the browser does not save the page.
async function browsersKeysStayTheBrowsers(browser, url) {
  const page = await browser.newPage();
  await page.goto(url + '?manual', { waitUntil: 'load' });
  await page.waitForFunction(() => window.Module && Module.raketaReady === true, { timeout: 60000 });
  await page.focus('canvas');
  await page.evaluate(() => {
    window.raketaKept = [];
    window.addEventListener('keydown', (e) => {
      if (e.defaultPrevented) window.raketaKept.push((e.ctrlKey ? 'Ctrl+' : '') + e.key);
    });
  });
  for (const [key, ctrl] of [['l', true], ['F6', false], ['r', true], ['s', true]]) {
    if (ctrl) await page.keyboard.down('Control');
    await page.keyboard.press(key);
    if (ctrl) await page.keyboard.up('Control');
  }
  const kept = await page.evaluate(() => window.raketaKept.filter((k) => k !== 'Control'));
  if (JSON.stringify(kept) !== JSON.stringify(['Ctrl+s'])) {
    fail(`of Ctrl+L, F6, Ctrl+R and Ctrl+S the page kept from the browser ${JSON.stringify(kept)}, not only Ctrl+S`);
  } else {
    console.log('Ctrl+L, F6 and Ctrl+R are left to the browser; Ctrl+S is the game\'s quick save');
  }
  await page.close();
}

await inBrowser(site, '', async (browser, url) => {
  await typesEachWay(browser, url);
  await endingButtonsAsk(browser, url);
  await browsersKeysStayTheBrowsers(browser, url);
});
if (failures) {
  console.error(`${failures} check(s) failed`);
  process.exit(1);
}
console.log('every way a phone types reached the game whole, and the ending buttons ask first');
