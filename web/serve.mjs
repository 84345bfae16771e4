// Serves a built page folder over HTTP on the loopback address only, for scripts/serve-web.sh
// and for the tests: node web/serve.mjs FOLDER [PORT] (8080 unless given; 0 picks a free one).
import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

// Serves `folder` on 127.0.0.1 at a port of the system's choosing, with the types a browser
// insists on (application/wasm for streaming compilation); nothing outside the folder.
// `deliver(path, body, headers, response)`, if given, may send a file's response itself (the
// tests' slow network) and returns whether it did.
export async function servePage(folder, port = 0, { deliver } = {}) {
  const types = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
    '.css': 'text/css', '.wasm': 'application/wasm', '.png': 'image/png',
  };
  const root = normalize(resolve(folder) + sep);
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
    if (!file.startsWith(root)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = readFileSync(file);
      const headers = {
        'Content-Type': types[extname(file)] ?? 'application/octet-stream',
        'Content-Length': body.length,
        'Cache-Control': 'no-store',
      };
      if (deliver?.(path, body, headers, response)) return;
      response.writeHead(200, headers);
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((done) => server.listen(port, '127.0.0.1', done));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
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
