// Pages as the tests serve them: a copy of a built page folder, with the probe (probe.js) as
// the page's first script so that it watches the program from its start in every browser,
// and without the files a case leaves out. Served from 127.0.0.1 like the real one.
import { copyFileSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { servePage } from '../../web/serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));

// `refuseDrawing` stands for a browser that offers the canvas no context of any kind.
export async function servePageCopy(folder, { without = [], refuseDrawing = false } = {}) {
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
  const server = await servePage(copy);
  return {
    url: server.url,
    async close() {
      await server.close();
      rmSync(copy, { recursive: true, force: true });
    },
  };
}
