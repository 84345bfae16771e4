// The page's service worker: it keeps this build's files, so that the fountain starts without
// a network, and never stands between the visitor and a newer page. Every request goes to the
// network first (a reload shows a new build at once); only when the network fails does the
// kept copy answer. A new build brings a new worker (its list and hash below change), which
// keeps the new build's files and drops the old.
'use strict';

// Filled in when the page is built (web/build-page.mjs): a hash of the build's files, and
// their names beside this worker.
const kBuild = 'unbuilt';
const kFiles = [];

const kCachePrefix = 'fountain-';
const kCache = kCachePrefix + kBuild;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(kCache);
    // From the server, not from the browser's HTTP cache, so that the copy is this build's;
    // all of them or none, since a part of a build cannot run.
    await cache.addAll(kFiles.map((file) => new Request(file, { cache: 'no-cache' })));
    // Taking over at once is safe: the pages it serves come from the network whenever there is one.
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(kCachePrefix) && name !== kCache) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(fetch(request).catch(async (failure) => {
    // The page under any address of its own (?webgl) is index.html.
    const kept = await caches.match(request.mode === 'navigate' ? 'index.html' : request,
      { cacheName: kCache, ignoreSearch: request.mode === 'navigate' });
    if (kept) return kept;
    throw failure;
  }));
});
