// The page's server, as the tests and scripts/serve-web.sh use it.
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { connect } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';

import { servePage } from '../../web/serve.mjs';

// A server that waits for a connection that never carries a request holds its close until the
// browser drops it, which may be never: the guard turns that hang into a failure.
const kHangGuard = 3 * 60 * 1000;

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
