// The page's server, as the tests and scripts/serve-web.sh use it.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { connect } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';

import { servePage } from '../../web/serve.mjs';

test('closes without waiting for a connection the browser opened ahead of a request', async () => {
  const folder = mkdtempSync(join(tmpdir(), 'fountain-serve-'));
  writeFileSync(join(folder, 'index.html'), '<!doctype html>');
  const server = await servePage(folder);
  try {
    // Browsers open such connections to save time on the next request; this one never sends it.
    const { port } = new URL(server.url);
    const socket = connect(Number(port), '127.0.0.1');
    await new Promise((resolve) => socket.once('connect', resolve));
    let answer = '';
    socket.on('data', (data) => { answer += data; });
    const ended = new Promise((resolve) => socket.once('close', resolve));
    await server.close();
    await ended;
    // A server that waited would have ended it only at its header timeout, with a 408.
    assert.equal(answer, '');
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});
