// The page's service worker: the page plays without a network once it has
// been visited.  Every file of the page is asked of the network first, as
// without a worker, and the answer kept; without a network the kept one
// serves.  The files are fetched and kept already when the worker is
// installed, on the first visit.
"use strict";
const KEPT = "raketa-stranka";
const FILES = ["./", "index.html", "raketa.js", "raketa.wasm", "manifest.webmanifest", "raketa-128.png", "raketa-256.png"];

self.addEventListener("install", function (e) {
  e.waitUntil(caches.open(KEPT).then(function (cache) { return cache.addAll(FILES); }).then(function () {
    return self.skipWaiting();
  }));
});

self.addEventListener("activate", function (e) {
  e.waitUntil(self.clients.claim());
});

self.addEventListener("fetch", function (e) {
  const request = e.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  e.respondWith(fetch(request).then(function (answer) {
    if (answer.ok) {
      const copy = answer.clone();
      e.waitUntil(caches.open(KEPT).then(function (cache) { return cache.put(request, copy); }));
    }
    return answer;
  }, function () {
    // The page's address may carry a query (?manual): the file is the same.
    return caches.match(request, {ignoreSearch: true}).then(function (kept) {
      return kept || Response.error();
    });
  }));
});
