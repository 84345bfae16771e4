// The page's two drawing layers side by side: WebGL, and the kit's own rasterizer, which the
// page chooses where the browser's WebGL is itself software (as it is on this machine).
// node bench/web/drawing.mjs PAGE_FOLDER [RUNS] [SCALE] [full] (PAGE_FOLDER: build-web/page).
// Per run and per browser (headless Chromium; Firefox on Xvfbs of its own), the fountain opens
// in two browsers at once, one asked for WebGL (?webgl) and one left to its own choice; once
// the count has levelled off (9 s), every process of each browser is counted over the same
// 10 s, with the mean interval between the frames each drew and the CPU per frame. Prints a
// row per run and medians. SCALE (1 unless given) runs both browsers at that display scale
// (Chromium's device scale factor, Firefox's layout.css.devPixelsPerPx): the canvas then draws
// SCALE² times the pixels. With `full`, both pages go full screen (F) first.
import { Browser, cpuSeconds } from '../../tests/web/browser.mjs';
import { Firefox } from '../../tests/web/firefox.mjs';
import { servePageCopy } from '../../tests/web/pages.mjs';
import { Xvfb } from '../../tests/web/xvfb.mjs';

const [pageFolder, runsText = '3', scaleText = '1', mode = 'window'] = process.argv.slice(2);
const scale = Number(scaleText);
const isFullscreen = mode === 'full';
if (!pageFolder || !(scale > 0) || !['window', 'full'].includes(mode)) {
  console.error('usage: node bench/web/drawing.mjs PAGE_FOLDER [RUNS] [SCALE] [full]');
  process.exit(2);
}
const kLevelledAfter = 9000;  // ms from the page's load
const kWindow = 10000;  // ms measured together
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const server = await servePageCopy(pageFolder);
// An X server for each Firefox: a window another covers gets no animation frames.
const screen = { width: Math.ceil(1920 * scale), height: Math.ceil(1080 * scale) };
const displays = [await Xvfb.start(screen), await Xvfb.start(screen)];
const scaleFlags = scale === 1 ? [] : [`--force-device-scale-factor=${scale}`];
const scalePreferences = scale === 1 ? {} : { 'layout.css.devPixelsPerPx': String(scale) };
const launchers = {
  // Headless Chromium's screen is 800 × 600 unless told.
  chromium: () => Browser.launch({ flags: [...scaleFlags, `--screen-info={${screen.width}x${screen.height}}`] }),
  firefox: (which) => Firefox.launch({ display: displays[which].display, preferences: scalePreferences }),
};

const results = { chromium: [], firefox: [] };
for (let run = 1; run <= Number(runsText); ++run) {
  for (const [name, launch] of Object.entries(launchers)) {
    const browsers = [await launch(0), await launch(1)];
    const pages = [];
    for (const [i, browser] of browsers.entries()) {
      const page = await browser.newPage();
      await page.open(i === 0 ? `${server.url}?webgl` : server.url);
      if (isFullscreen) {
        // The program listens from its first frame on.
        while ((await page.evaluate('fountainProbe.drawTimes.length')) === 0) await sleep(50);
        await page.press('f', { code: 'KeyF', keyCode: 70 });
      }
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
    const kinds = await Promise.all(pages.map(async (page) =>
      `${(await page.evaluate('fountainProbe.contexts'))[0].type} at ${await page.evaluate('`${canvas.width} × ${canvas.height}`')}`));
    for (const browser of browsers) await browser.close();
    // CPU per frame drawn too: on a busy machine the two need not draw as many frames.
    const perFrame = cpu.map((seconds, i) => seconds * intervals[i]);
    results[name].push({ cpu, intervals, perFrame });
    const describe = (i) => `${kinds[i]} ${cpu[i].toFixed(3)} CPU s/s, frames ${intervals[i].toFixed(2)} ms, ` +
      `${perFrame[i].toFixed(1)} CPU ms a frame`;
    console.log(`run ${run} ${name}: ${describe(0)}; ${describe(1)}; ratio ${(cpu[1] / cpu[0]).toFixed(3)}, ` +
      `a frame ${(perFrame[1] / perFrame[0]).toFixed(3)}`);
  }
}
for (const [name, rows] of Object.entries(results)) {
  console.log(`median ${name}: WebGL ${median(rows.map((r) => r.cpu[0])).toFixed(3)} CPU s/s, ` +
    `kit's own ${median(rows.map((r) => r.cpu[1])).toFixed(3)}, ratio ` +
    `${median(rows.map((r) => r.cpu[1] / r.cpu[0])).toFixed(3)}, a frame ` +
    `${median(rows.map((r) => r.perFrame[1] / r.perFrame[0])).toFixed(3)}; frames ` +
    `${median(rows.map((r) => r.intervals[0])).toFixed(2)} and ${median(rows.map((r) => r.intervals[1])).toFixed(2)} ms`);
}
for (const xvfb of displays) await xvfb.stop();
await server.close();
