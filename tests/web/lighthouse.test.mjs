// Lighthouse, the web's own auditor, on the page as scripts/serve-web.sh serves it, with its
// mobile and its desktop preset, in Debian's Chromium: accessibility, best practices and SEO
// at 100. Its performance score and figures depend on the machine and on how busy it is: they
// are reported beside the load, never judged (docs/web.md keeps a run's).
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { loadavg, tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { promisify } from 'node:util';

import { servePage } from '../../web/serve.mjs';
import { chromiumPath } from './browser.mjs';

const page = process.env.FOUNTAIN_WEB_PAGE;
const lighthouse = process.env.FOUNTAIN_LIGHTHOUSE;
const kJudged = ['accessibility', 'best-practices', 'seo'];
const kFigures = ['first-contentful-paint', 'largest-contentful-paint', 'speed-index',
  'total-blocking-time', 'cumulative-layout-shift', 'interactive'];

let server;
let reports;

before(async () => {
  assert.ok(page && existsSync(join(page, 'index.html')), `no page built at ${page}`);
  assert.ok(lighthouse && existsSync(lighthouse),
    `no Lighthouse at ${lighthouse}: scripts/build-web.sh --tests installs it`);
  server = await servePage(page, 0);
  reports = mkdtempSync(join(tmpdir(), 'fountain-lighthouse-'));
});

after(async () => {
  await server?.close();
  if (reports) rmSync(reports, { recursive: true, force: true });
});

for (const preset of ['mobile', 'desktop']) {
  test(`${preset}: accessibility, best practices and SEO at 100`, async (t) => {
    const report = join(reports, `${preset}.json`);
    const load = loadavg()[0].toFixed(2);
    await promisify(execFile)(lighthouse, [server.url, '--quiet', '--output=json',
      `--output-path=${report}`, '--chrome-flags=--headless=new --no-sandbox',
      ...(preset === 'desktop' ? ['--preset=desktop'] : [])],
    { env: { ...process.env, CHROME_PATH: chromiumPath }, maxBuffer: 64 << 20 });
    const { categories, audits } = JSON.parse(readFileSync(report, 'utf8'));
    const figures = kFigures.map((id) => `${audits[id].title} ${audits[id].displayValue}`);
    t.diagnostic(`performance ${Math.round(categories.performance.score * 100)} at load ` +
      `${load}: ${figures.join(', ')}`);
    for (const id of kJudged) {
      // What fell short, by name, for the failure to say.
      const short = categories[id].auditRefs
        .filter(({ id: audit, weight }) => weight > 0 && audits[audit].score !== null &&
          audits[audit].score < 1)
        .map(({ id: audit }) => `${audit} (${audits[audit].title})`);
      assert.equal(Math.round(categories[id].score * 100), 100, `${id}: ${short.join('; ')}`);
    }
  });
}
