// Serves a built page folder over HTTP on the loopback address only, for scripts/serve-web.sh
// and for the tests: node web/serve.mjs FOLDER [PORT] (8080 unless given; 0 picks a free one).
// It answers as a careful web host would: each file with its type, compressed where the browser
// takes it, and with an ETag so that a browser asks again cheaply (304) instead of fetching anew.
import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

// The types a browser insists on: application/wasm for WebAssembly, a JavaScript type for
// scripts (a page with nosniff runs nothing else), the manifest's own for the manifest.
const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
  '.png': 'image/png',
  '.ico': 'image/x-icon',
};
// Text and WebAssembly shrink to a third or less; PNG is compressed already.
const kCompressible = new Set(['.html', '.js', '.mjs', '.css', '.wasm', '.webmanifest', '.json']);

// How long a browser may use a file without asking: the page's files keep their names from
// build to build, so a lifetime would let a browser pair a new index.html with an old program
// (or an old fountain.js with a new fountain.wasm, which cannot run). They are asked for again
// each time, which the ETag makes a 304 of. Icons change rarely, and an old one for a day
// harms nothing.
export function cacheControlOf(path) {
  return /\.(png|ico)$/.test(path) ? 'public, max-age=86400' : 'no-cache';
}

// The encoding to send among those `acceptEncoding` (the request's Accept-Encoding) allows:
// the most welcome of brotli and gzip (brotli where equal), else none.
export function chooseEncoding(acceptEncoding = '') {
  const weights = new Map();
  for (const part of acceptEncoding.split(',')) {
    const [name, ...parameters] = part.split(';').map((text) => text.trim());
    if (!name) continue;
    const quality = parameters.find((parameter) => /^q=/i.test(parameter));
    weights.set(name.toLowerCase(), quality ? Number(quality.slice(2)) : 1);
  }
  const weight = (name) => weights.get(name) ?? weights.get('*') ?? 0;
  const best = ['br', 'gzip'].filter((name) => weight(name) > 0)
    .sort((a, b) => weight(b) - weight(a))[0];
  return best ?? 'identity';
}

// Compressed bodies by the hash of their content and their encoding, made once per process:
// brotli at its best costs a few hundred milliseconds for the program.
const compressed = new Map();
function encode(body, hash, encoding) {
  const key = `${hash}:${encoding}`;
  if (!compressed.has(key)) {
    compressed.set(key, encoding === 'br'
      ? brotliCompressSync(body, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } })
      : gzipSync(body, { level: 9 }));
  }
  return compressed.get(key);
}

function isStillValid(ifNoneMatch, etag) {
  if (!ifNoneMatch) return false;
  return ifNoneMatch.split(',').map((tag) => tag.trim().replace(/^W\//, ''))
    .some((tag) => tag === '*' || tag === etag);
}

// Serves `folder` on 127.0.0.1 at `port` (0: one of the system's choosing); nothing outside
// the folder. `deliver(path, body, headers, response)`, if given, may send a file's whole
// response itself (the tests' slow network and broken servers) and returns whether it did;
// it is handed the file as it is, uncompressed, and the headers for it.
export async function servePage(folder, port = 0, { deliver } = {}) {
  const root = normalize(resolve(folder) + sep);
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
    if (!file.startsWith(root)) {
      response.writeHead(403).end();
      return;
    }
    let body;
    try {
      body = readFileSync(file);
    } catch {
      response.writeHead(404).end();
      return;
    }
    const type = extname(file);
    const hash = createHash('sha256').update(body).digest('base64url').slice(0, 22);
    const encoding = kCompressible.has(type) ? chooseEncoding(request.headers['accept-encoding']) : 'identity';
    // Each encoding its own tag: a cache holding one must not take another for it.
    const etag = `"${hash}${encoding === 'identity' ? '' : '-' + encoding}"`;
    const headers = {
      'Content-Type': kTypes[type] ?? 'application/octet-stream',
      'Cache-Control': cacheControlOf(file),
      'ETag': etag,
      'X-Content-Type-Options': 'nosniff',
    };
    if (kCompressible.has(type)) headers['Vary'] = 'Accept-Encoding';
    if (isStillValid(request.headers['if-none-match'], etag)) {
      response.writeHead(304, headers).end();
      return;
    }
    if (deliver?.(path, body, { ...headers, 'ETag': `"${hash}"`, 'Content-Length': body.length }, response)) return;
    let sent = body;
    if (encoding !== 'identity') {
      sent = encode(body, hash, encoding);
      headers['Content-Encoding'] = encoding;
      // The page shows its download's progress against the size that arrives once decoded,
      // which Content-Length (the compressed size) does not give.
      headers['X-Decoded-Content-Length'] = body.length;
    }
    headers['Content-Length'] = sent.length;
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : sent);
  });
  await new Promise((done) => server.listen(port, '127.0.0.1', done));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    port: server.address().port,
    // A browser opens connections ahead of the requests it may make, and a connection that
    // never carried a request is not idle to the server: it would hold the close until the
    // server's header timeout, a minute or more. Whoever closes the server is done with it.
    close: () => new Promise((resolve) => {
      server.close(resolve);
      server.closeAllConnections();
    }),
  };
}

if (process.argv[1] && fileURLToPath(import.meta.url) === resolve(process.argv[1])) {
  const [folder, port = '8080'] = process.argv.slice(2);
  if (!folder) {
    console.error('usage: node web/serve.mjs FOLDER [PORT]');
    process.exit(2);
  }
  const { url } = await servePage(folder, Number(port));
  console.log(`serving ${folder} at ${url} (this machine only); Ctrl-C stops it`);
}
