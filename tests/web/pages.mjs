// Pages as the tests serve them: a copy of a built page folder, with the probe (probe.js) as
// the page's first script so that it watches the program from its start in every browser,
// and without the files a case leaves out. Served from 127.0.0.1 like the real one.
import { copyFileSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { servePage } from '../../web/serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));

// `refuseDrawing` stands for a browser that offers the canvas no context of any kind;
// `slowFiles` maps a file's name to how a slow network delivers it: { bytesPerChunk,
// chunkMillis, stopAfter } (bytes, after which it sends nothing more but keeps the connection
// open), changed or removed on the returned server's slowFiles as the test goes on.
export async function servePageCopy(folder, { without = [], refuseDrawing = false, slowFiles = {} } = {}) {
  const copy = mkdtempSync(join(tmpdir(), 'fountain-page-'));
  for (const file of readdirSync(folder)) {
    if (!without.includes(file)) copyFileSync(join(folder, file), join(copy, file));
  }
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
  const slow = { ...slowFiles };
  const timers = new Set();
  function deliver(path, body, headers, response) {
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
  const server = await servePage(copy, 0, { deliver });
  return {
    url: server.url,
    slowFiles: slow,
    async close() {
      for (const timer of timers) clearTimeout(timer);
      await server.close();
      rmSync(copy, { recursive: true, force: true });
    },
  };
}
