// The page's server, as the tests and scripts/serve-web.sh use it: what it answers, as a web
// host should, for each file of a page.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { connect } from 'node:net';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';

import { servePage } from '../../web/serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));

// A server that waits for a connection that never carries a request holds its close until the
// browser drops it, which may be never: the guard turns that hang into a failure.
const kHangGuard = 3 * 60 * 1000;

// A page's files, each long enough to be worth compressing.
const kFiles = {
  'index.html': `<!DOCTYPE html><title>fountain</title>${'<p>fountain</p>'.repeat(200)}`,
  'page.js': `var Module = {};\n${'// the page\n'.repeat(200)}`,
  'fountain.js': `var Module = Module || {};\n${'// the program\n'.repeat(200)}`,
  'service-worker.js': `'use strict';\n${'// the worker\n'.repeat(200)}`,
  'fountain.wasm': Buffer.concat([Buffer.from('\0asm\x01\0\0\0'), Buffer.alloc(4096, 7)]),
  'manifest.webmanifest': JSON.stringify({ name: 'fountain', icons: Array(50).fill({ src: 'icons/fountain-16.png' }) }),
  'favicon.png': Buffer.concat([Buffer.from('\x89PNG\r\n\x1a\n'), Buffer.alloc(2048)]),
  'icons/fountain-16.png': Buffer.concat([Buffer.from('\x89PNG\r\n\x1a\n'), Buffer.alloc(2048)]),
};

function makeFolder() {
  const folder = mkdtempSync(join(tmpdir(), 'fountain-serve-'));
  mkdirSync(join(folder, 'icons'));
  for (const [name, body] of Object.entries(kFiles)) writeFileSync(join(folder, name), body);
  return folder;
}

// The raw answer to a request, body as sent (not decoded).
function fetchRaw(url, { method = 'GET', headers = {} } = {}) {
  return new Promise((resolve, reject) => {
    const sent = request(url, { method, headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    });
    sent.on('error', reject);
    sent.end();
  });
}

function decoded({ headers, body }) {
  const encoding = headers['content-encoding'];
  return encoding === 'br' ? brotliDecompressSync(body) : encoding === 'gzip' ? gunzipSync(body) : body;
}

describe('the page\'s server', () => {
  let folder;
  let server;
  before(async () => {
    folder = makeFolder();
    server = await servePage(folder);
  });
  after(async () => {
    await server.close();
    rmSync(folder, { recursive: true, force: true });
  });

  test('answers each file with the type a browser insists on, and nosniff', async () => {
    const kTypes = [
      ['', 'text/html; charset=utf-8'], ['index.html', 'text/html; charset=utf-8'],
      ['page.js', 'text/javascript; charset=utf-8'], ['fountain.js', 'text/javascript; charset=utf-8'],
      ['service-worker.js', 'text/javascript; charset=utf-8'], ['fountain.wasm', 'application/wasm'],
      ['manifest.webmanifest', 'application/manifest+json'], ['favicon.png', 'image/png'],
      ['icons/fountain-16.png', 'image/png'],
    ];
    for (const [path, type] of kTypes) {
      const { status, headers } = await fetchRaw(server.url + path);
      assert.equal(status, 200, path);
      assert.equal(headers['content-type'], type, path);
      assert.equal(headers['x-content-type-options'], 'nosniff', path);
    }
  });

  test('compresses what shrinks, in the encoding the browser takes best', async () => {
    const kAccepted = [
      ['gzip, deflate, br, zstd', 'br'], ['gzip, deflate', 'gzip'], ['br;q=0.5, gzip', 'gzip'],
      ['gzip;q=0.8, br;q=0.8', 'br'], ['*', 'br'], ['*;q=0.1, gzip;q=0', 'br'],
      ['br;q=0, gzip;q=0', undefined], ['identity', undefined], ['deflate', undefined], [undefined, undefined],
    ];
    for (const path of ['index.html', 'fountain.js', 'fountain.wasm', 'manifest.webmanifest']) {
      const file = Buffer.from(kFiles[path]);
      for (const [accepted, encoding] of kAccepted) {
        const where = `${path} for Accept-Encoding ${accepted}`;
        const answer = await fetchRaw(server.url + path, { headers: accepted === undefined ? {} : { 'Accept-Encoding': accepted } });
        assert.equal(answer.headers['content-encoding'], encoding, where);
        assert.equal(Number(answer.headers['content-length']), answer.body.length, where);
        assert.ok(decoded(answer).equals(file), `${where}: the file itself once decoded`);
        assert.equal(answer.headers.vary, 'Accept-Encoding', where);
        if (encoding) {
          assert.ok(answer.body.length < file.length / 2, `${where}: ${answer.body.length} of ${file.length} bytes`);
          // The size the page's progress goes by.
          assert.equal(Number(answer.headers['x-decoded-content-length']), file.length, where);
        }
      }
    }
    // Images are compressed already.
    const image = await fetchRaw(`${server.url}favicon.png`, { headers: { 'Accept-Encoding': 'gzip, br' } });
    assert.equal(image.headers['content-encoding'], undefined);
    assert.ok(image.body.equals(kFiles['favicon.png']));
  });

  test('has browsers ask again for the page and its program each time, and keep icons for a day', async () => {
    const kLifetimes = [
      ['', 'no-cache'], ['index.html', 'no-cache'], ['service-worker.js', 'no-cache'], ['page.js', 'no-cache'],
      ['fountain.js', 'no-cache'], ['fountain.wasm', 'no-cache'], ['manifest.webmanifest', 'no-cache'],
      ['favicon.png', 'public, max-age=86400'], ['icons/fountain-16.png', 'public, max-age=86400'],
    ];
    for (const [path, lifetime] of kLifetimes) {
      const { headers } = await fetchRaw(server.url + path);
      assert.equal(headers['cache-control'], lifetime, path);
    }
  });

  test('answers "not modified" while a file is as the browser has it, and the file once it changes', async () => {
    const url = `${server.url}fountain.wasm`;
    for (const accepted of ['br', 'gzip', 'identity']) {
      const headers = { 'Accept-Encoding': accepted };
      const first = await fetchRaw(url, { headers });
      const tag = first.headers.etag;
      assert.match(tag, /^"[^"]+"$/, accepted);
      for (const asked of [tag, `W/${tag}`, `"other", ${tag}`, '*']) {
        const again = await fetchRaw(url, { headers: { ...headers, 'If-None-Match': asked } });
        assert.deepEqual([again.status, again.body.length, again.headers.etag], [304, 0, tag], `${accepted}: ${asked}`);
      }
      const other = await fetchRaw(url, { headers: { ...headers, 'If-None-Match': '"other"' } });
      assert.equal(other.status, 200, accepted);
    }
    // Each encoding its own tag: a cache must not take one for another.
    const tags = await Promise.all(['br', 'gzip', 'identity'].map((accepted) =>
      fetchRaw(url, { headers: { 'Accept-Encoding': accepted } }).then(({ headers }) => headers.etag)));
    assert.equal(new Set(tags).size, 3, tags.join(' '));

    const page = `${server.url}page.js`;
    const before = (await fetchRaw(page)).headers.etag;
    writeFileSync(join(folder, 'page.js'), `${kFiles['page.js']}// rebuilt\n`);
    try {
      const changed = await fetchRaw(page, { headers: { 'If-None-Match': before } });
      assert.equal(changed.status, 200);
      assert.notEqual(changed.headers.etag, before);
      assert.ok(changed.body.toString().endsWith('// rebuilt\n'));
    } finally {
      writeFileSync(join(folder, 'page.js'), kFiles['page.js']);
    }
  });

  test('answers HEAD with the headers alone, 404 for a file it lacks, 403 outside its folder', async () => {
    const head = await fetchRaw(`${server.url}fountain.wasm`, { method: 'HEAD', headers: { 'Accept-Encoding': 'gzip' } });
    assert.equal(head.status, 200);
    assert.equal(head.headers['content-encoding'], 'gzip');
    assert.ok(Number(head.headers['content-length']) > 0);
    assert.equal(head.body.length, 0);
    assert.equal((await fetchRaw(`${server.url}missing.js`)).status, 404);
    assert.equal((await fetchRaw(`${server.url}..%2f..%2fetc%2fpasswd`)).status, 403);
  });
});

test('serves from the command line, as scripts/serve-web.sh runs it', async () => {
  const folder = makeFolder();
  const child = spawn(process.execPath, [join(here, '../../web/serve.mjs'), folder, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  try {
    const url = await new Promise((resolve, reject) => {
      let output = '';
      child.stdout.on('data', (chunk) => {
        output += chunk;
        const found = /at (http:\/\/127\.0\.0\.1:\d+\/)/.exec(output);
        if (found) resolve(found[1]);
      });
      child.on('exit', () => reject(new Error(`the server ended: ${output}`)));
    });
    const answer = await fetchRaw(url, { headers: { 'Accept-Encoding': 'gzip' } });
    assert.equal(answer.status, 200);
    assert.deepEqual([answer.headers['content-type'], answer.headers['content-encoding'], answer.headers['cache-control']],
      ['text/html; charset=utf-8', 'gzip', 'no-cache']);
    assert.equal(decoded(answer).toString(), kFiles['index.html']);
  } finally {
    child.kill();
    rmSync(folder, { recursive: true, force: true });
  }
});

test('closes without waiting for a connection the browser opened ahead of a request', { timeout: kHangGuard }, async () => {
  const folder = mkdtempSync(join(tmpdir(), 'fountain-serve-'));
  writeFileSync(join(folder, 'index.html'), '<!doctype html>');
  const server = await servePage(folder);
  try {
    // Browsers open such connections to save time on the next request; this one never sends it.
    const { port } = new URL(server.url);
    const socket = connect(Number(port), '127.0.0.1');
    await new Promise((resolve) => socket.once('connect', resolve));
    const ended = new Promise((resolve) => socket.once('close', resolve));
    await server.close();
    await ended;
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});
