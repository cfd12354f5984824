// What the page scripts need: the built page served from a folder on
// 127.0.0.1 (any static server would do; this one only serves the folder),
// the flags headless Chromium runs with on a machine without network, and
// both together in a browser of a fresh profile.
import { createServer } from 'node:http';
import { readFileSync, readdirSync, existsSync, statSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, extname } from 'node:path';
import { gzipSync, constants } from 'node:zlib';
import puppeteer from 'puppeteer-core';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
};

// Resolves to the listening server; its port is server.address().port.
// With { gzip: true } it compresses what it sends (gzip -9) to a browser
// that takes it, as a web host does.
// The compressed bytes are made before the first request and kept (by path
// and modification time), as a host serves precompressed files: compressing
// 2 MB at level 9 takes a few hundred milliseconds here, which no visitor
// of a real host waits for.
export function serveFolder(folder, { gzip = false } = {}) {
  const packed = new Map();
  const compressed = (file, body) => {
    const key = `${file}:${statSync(file).mtimeMs}`;
    if (!packed.has(key)) packed.set(key, gzipSync(body, { level: constants.Z_BEST_COMPRESSION }));
    return packed.get(key);
  };
  if (gzip) {
    for (const name of readdirSync(folder)) {
      const file = join(folder, name);
      if (statSync(file).isFile()) compressed(file, readFileSync(file));
    }
  }
  const server = createServer((req, res) => {
    const path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = join(folder, path.endsWith('/') ? path + 'index.html' : path);
    if (!file.startsWith(folder) || !existsSync(file)) {
      res.writeHead(404);
      res.end();
      return;
    }
    const headers = { 'Content-Type': types[extname(file)] || 'application/octet-stream' };
    let body = readFileSync(file);
    if (gzip && /\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
      body = compressed(file, body);
      headers['Content-Encoding'] = 'gzip';
    }
    res.writeHead(200, headers);
    res.end(body);
  });
  return new Promise((ok) => server.listen(0, '127.0.0.1', () => ok(server)));
}

export const chromiumArgs = ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
                             '--disable-component-update', '--disable-sync', '--no-first-run'];

// The page served from `site` in headless Chromium with a profile of its
// own: `run(browser, url, server)`, url the page's index with `query`.  The browser,
// the server and the profile are gone afterwards, whatever `run` did.
export async function inBrowser(site, query, run) {
  const server = await serveFolder(site);
  const url = `http://127.0.0.1:${server.address().port}/index.html${query}`;
  const profile = mkdtempSync(join(tmpdir(), 'raketa-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: chromiumArgs,
  });
  try {
    await run(browser, url, server);
  } finally {
    await browser.close();
    if (server.listening) server.close();
    rmSync(profile, { recursive: true, force: true });
  }
}
