// The page installs and plays without a network, in headless Chromium:
//   node offline_page.mjs SITE
// After a first visit the browser must find the page installable (its
// manifest read without errors, with its icon, and a service worker
// controlling it); then, with the server gone, the page loaded again must
// start, and the game must take a key and a command.
import { resolve } from 'node:path';
import { inBrowser } from './serve.mjs';

const site = resolve(process.argv[2] || '');
if (!process.argv[2]) {
  console.error('usage: node offline_page.mjs SITE');
  process.exit(2);
}
let failures = 0;
function fail(message) {
  failures++;
  console.error('FAIL: ' + message);
}
const sleep = (ms) => new Promise((ok) => setTimeout(ok, ms));

await inBrowser(site, '', async (browser, url, server) => {
  const page = await browser.newPage();
  page.on('pageerror', (e) => fail('the page threw: ' + e.message));
  // The page asks before a running game is left: the player leaves.
  page.on('dialog', (dialog) => dialog.accept());
  const client = await page.createCDPSession();
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => window.Module && Module.raketaReady === true, { timeout: 60000 });
  const controlled = await page.waitForFunction(() => navigator.serviceWorker.ready.then(() => true), { timeout: 30000 })
    .then(() => true, () => false);
  if (!controlled) fail('no service worker became ready');

  const manifest = await client.send('Page.getAppManifest');
  const parsed = manifest.data ? JSON.parse(manifest.data) : {};
  if (manifest.errors.length) fail('the manifest has errors: ' + JSON.stringify(manifest.errors));
  if (!parsed.icons || !parsed.icons.some((icon) => parseInt(icon.sizes, 10) >= 144)) fail('the manifest has no icon of 144 px or more');
  const installable = await client.send('Page.getInstallabilityErrors');
  const errors = installable.installabilityErrors.map((e) => e.errorId);
  if (errors.length) fail('the browser would not install the page: ' + errors.join(', '));
  else console.log(`the page installs as "${parsed.name}", its manifest and service worker accepted`);

  // No network: the server stops, and its open connections with it.
  server.closeAllConnections();
  server.close();
  await sleep(200);
  await page.reload({ waitUntil: 'load' }).catch((e) => fail('without a network the page did not load: ' + e.message));
  const started = await page.waitForFunction(() => window.Module && Module.raketaReady === true, { timeout: 60000 })
    .then(() => true, () => false);
  if (!started) {
    fail('without a network the game did not start');
  } else {
    // Esc skips the intro and the landing; the meters show once the player
    // stands in room 1, whose text Tab shows whole.
    await page.focus('canvas');
    await page.keyboard.press('Escape');
    const room = await page.waitForFunction(() => !document.getElementById('stav-hry').hidden, { timeout: 20000 })
      .then(() => true, () => false);
    await page.keyboard.press('Tab');
    await page.keyboard.type('rozhledni se');
    await page.keyboard.press('Enter');
    const sent = await page.waitForFunction(() => document.querySelector('#zaznam p.hrac'), { timeout: 10000 })
      .then(() => true, () => false);
    if (!room || !sent) fail('without a network the game did not play (room text or command missing)');
    else console.log('without a network the page started from its kept files and played');
  }
});
if (failures) {
  console.error(`${failures} check(s) failed`);
  process.exit(1);
}
console.log('the page installs and plays offline');
