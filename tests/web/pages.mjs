// Pages as the tests serve them: a copy of a built page folder, with the probe (probe.js) as
// the page's first script so that it watches the program from its start in every browser,
// and without the files a case leaves out. Served from 127.0.0.1 like the real one, with its
// service worker listing the copy's files, as a build would.
import { copyFileSync, cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { dirname, join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';

import { versionServiceWorker } from '../../web/build-page.mjs';
import { servePage } from '../../web/serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));

// `refuseDrawing` stands for a browser that offers the canvas no context of any kind;
// `slowFiles` maps a file's name to how a slow network delivers it: { bytesPerChunk,
// chunkMillis, stopAfter } (bytes, after which it sends nothing more but keeps the connection
// open), changed or removed on the returned server's slowFiles as the test goes on; `answers`
// maps a file's name to what a broken server answers for it instead, { status, type, body }
// (body 'index.html' for the page's own), likewise changed on the server's answers.
export async function servePageCopy(folder, { without = [], refuseDrawing = false, slowFiles = {}, answers = {} } = {}) {
  const copy = mkdtempSync(join(tmpdir(), 'fountain-page-'));
  cpSync(folder, copy, { recursive: true, filter: (source) => !without.includes(relative(folder, source)) });
  copyFileSync(join(here, 'probe.js'), join(copy, 'fountain-probe.js'));
  const index = join(copy, 'index.html');
  const html = readFileSync(index, 'utf8');
  if (!html.includes('<script ')) throw new Error(`${folder}/index.html has no script`);
  let scripts = '<script src="fountain-probe.js"></script>\n';
  if (refuseDrawing) {
    writeFileSync(join(copy, 'fountain-no-context.js'),
      'HTMLCanvasElement.prototype.getContext = function() { return null; };\n');
    scripts += '<script src="fountain-no-context.js"></script>\n';
  }
  writeFileSync(index, html.replace('<script ', `${scripts}<script `));
  const build = versionServiceWorker(copy);
  const slow = { ...slowFiles };
  const broken = { ...answers };
  const timers = new Set();
  function deliver(path, body, headers, response) {
    const answer = broken[path.slice(1)];
    if (answer) {
      const { status, type, body: text } = answer;
      const sent = text === 'index.html' ? readFileSync(index) : Buffer.from(text ?? '');
      // As such servers answer: the type, and nothing of the careful server's own headers.
      response.writeHead(status, { 'Content-Type': type, 'Content-Length': sent.length });
      response.end(sent);
      return true;
    }
    const how = slow[path.slice(1)];
    if (!how) return false;
    const { bytesPerChunk, chunkMillis, stopAfter = body.length } = how;
    response.writeHead(200, headers);
    const sendFrom = (at) => {
      const end = Math.min(at + bytesPerChunk, stopAfter, body.length);
      response.write(body.subarray(at, end));
      if (end === body.length) {
        response.end();
      } else if (end < stopAfter) {
        const timer = setTimeout(() => {
          timers.delete(timer);
          sendFrom(end);
        }, chunkMillis);
        timers.add(timer);
      }
    };
    sendFrom(0);
    return true;
  }
  let server = await servePage(copy, 0, { deliver });
  const { port } = server;
  let isServing = true;
  // While hung: the server that takes connections and never answers, and its connections.
  let silent = null;
  const held = new Set();
  const stopHanging = async () => {
    if (!silent) return;
    for (const socket of held) socket.destroy();
    await new Promise((resolve) => silent.close(resolve));
    silent = null;
  };
  return {
    url: server.url,
    folder: copy,
    // The hash its service worker names its build by.
    build,
    slowFiles: slow,
    answers: broken,
    // The server gone, as for a visitor whose network is down; then back at the same address.
    async stop() {
      isServing = false;
      await server.close();
    },
    // The server replaced, at the same address, by one that takes every connection and never
    // answers, as a network does behind a proxy that has died; restart() ends it.
    async hang() {
      if (isServing) await this.stop();
      silent = createServer((socket) => {
        held.add(socket);
        socket.on('close', () => held.delete(socket));
      });
      await new Promise((resolve) => silent.listen(port, '127.0.0.1', resolve));
    },
    async restart() {
      await stopHanging();
      server = await servePage(copy, port, { deliver });
      isServing = true;
    },
    async close() {
      for (const timer of timers) clearTimeout(timer);
      await stopHanging();
      if (isServing) await server.close();
      rmSync(copy, { recursive: true, force: true });
    },
  };
}
