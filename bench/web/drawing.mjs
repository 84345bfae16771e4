// The page's two drawing layers side by side: WebGL, and the kit's own rasterizer where the
// browser refuses WebGL. node bench/web/drawing.mjs PAGE_FOLDER [RUNS] (PAGE_FOLDER:
// build-web/page). Per run and per browser (headless Chromium; Firefox on an Xvfb of its own),
// the fountain opens in two browsers at once, one with WebGL and one with it turned off; once
// the count has levelled off (9 s), every process of each browser is counted over the same
// 10 s, with the mean interval between the frames each drew. Prints a row per run and medians.
import { Browser, cpuSeconds } from '../../tests/web/browser.mjs';
import { Firefox } from '../../tests/web/firefox.mjs';
import { servePageCopy } from '../../tests/web/pages.mjs';
import { Xvfb } from '../../tests/web/xvfb.mjs';

const [pageFolder, runsText = '3'] = process.argv.slice(2);
if (!pageFolder) {
  console.error('usage: node bench/web/drawing.mjs PAGE_FOLDER [RUNS]');
  process.exit(2);
}
const kLevelledAfter = 9000;  // ms from the page's load
const kWindow = 10000;  // ms measured together
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const server = await servePageCopy(pageFolder);
const xvfb = await Xvfb.start();
const launchers = {
  chromium: (withWebGL) => Browser.launch({ flags: withWebGL ? [] : ['--disable-webgl'] }),
  firefox: (withWebGL) => Firefox.launch({
    display: xvfb.display, preferences: withWebGL ? {} : { 'webgl.disabled': true },
  }),
};

const results = { chromium: [], firefox: [] };
for (let run = 1; run <= Number(runsText); ++run) {
  for (const [name, launch] of Object.entries(launchers)) {
    const browsers = [await launch(true), await launch(false)];
    const pages = [];
    for (const browser of browsers) {
      const page = await browser.newPage();
      await page.open(server.url);
      pages.push(page);
    }
    await sleep(kLevelledAfter);
    const pids = browsers.map((browser) => browser.processIds());
    const before = pids.map(cpuSeconds);
    const framesBefore = await Promise.all(pages.map((page) => page.evaluate('fountainProbe.drawTimes.length')));
    await sleep(kWindow);
    const cpu = pids.map((ids, i) => (cpuSeconds(ids) - before[i]) / (kWindow / 1000));
    const intervals = await Promise.all(pages.map(async (page, i) => {
      const times = (await page.evaluate('fountainProbe.drawTimes')).slice(framesBefore[i]);
      return (times[times.length - 1] - times[0]) / (times.length - 1);
    }));
    const kinds = await Promise.all(pages.map(async (page) => (await page.evaluate('fountainProbe.contexts'))[0].type));
    for (const browser of browsers) await browser.close();
    results[name].push({ cpu, intervals });
    console.log(`run ${run} ${name}: ${kinds[0]} ${cpu[0].toFixed(3)} CPU s/s, frames ${intervals[0].toFixed(2)} ms; ` +
      `${kinds[1]} ${cpu[1].toFixed(3)} CPU s/s, frames ${intervals[1].toFixed(2)} ms; ` +
      `ratio ${(cpu[1] / cpu[0]).toFixed(3)}`);
  }
}
for (const [name, rows] of Object.entries(results)) {
  console.log(`median ${name}: WebGL ${median(rows.map((r) => r.cpu[0])).toFixed(3)} CPU s/s, ` +
    `kit's own ${median(rows.map((r) => r.cpu[1])).toFixed(3)}, ratio ` +
    `${median(rows.map((r) => r.cpu[1] / r.cpu[0])).toFixed(3)}; frames ` +
    `${median(rows.map((r) => r.intervals[0])).toFixed(2)} and ${median(rows.map((r) => r.intervals[1])).toFixed(2)} ms`);
}
await xvfb.stop();
await server.close();
