// The page's service worker: it keeps this build's files, so that the fountain starts without
// a network, and never stands between the visitor and a newer page. Every request goes to the
// network first (a reload shows a new build at once); only when the network fails, or keeps
// the request waiting for a few seconds, does the kept copy answer. A new build brings a new
// worker (its list and hash below change), which keeps the new build's files and drops the old.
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

// How long a request waits for the network before the kept copy answers (ms): a network
// that takes connections and never answers (a dead proxy, a captive portal, a server that
// hangs) would otherwise hold the page until the browser gives up, minutes later. What the
// network answers within this time is what the page gets, a new build among it.
const kNetworkWaitMillis = 3000;

// The pages (their clients' ids) the kept copy was sent for: they are the kept build, and
// its files answer them at once, without waiting for a network that has just failed them.
// Forgotten when the browser stops the worker, which then waits for the network again.
const keptPages = new Set();

// The kept copy of `request`'s file, or undefined. The page under any address of its own
// (?webgl) is index.html.
function keptCopy(request) {
  const isPage = request.mode === 'navigate';
  return caches.match(isPage ? 'index.html' : request, { cacheName: kCache, ignoreSearch: isPage });
}

async function answer(event) {
  const request = event.request;
  if (keptPages.has(event.clientId)) {
    const kept = await keptCopy(request);
    if (kept) return kept;
  }
  const fromKept = (kept) => {
    if (request.mode === 'navigate') keptPages.add(event.resultingClientId);
    return kept;
  };
  const network = fetch(request);
  // Left unanswered once the kept copy has answered: its failure, if it ever comes, is no one's.
  network.catch(() => {});
  let timer = 0;
  const waited = new Promise((resolve) => { timer = setTimeout(resolve, kNetworkWaitMillis); });
  try {
    const response = await Promise.race([network, waited]);
    if (response) return response;
  } catch (failure) {
    const kept = await keptCopy(request);
    if (kept) return fromKept(kept);
    throw failure;
  } finally {
    clearTimeout(timer);
  }
  // No answer yet: the kept copy, or, without one, the network's answer whenever it comes.
  const kept = await keptCopy(request);
  return kept ? fromKept(kept) : network;
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(answer(event));
});
