// The web page's whole-program figures, side by side with its two floors, as bench/measure
// does for the desktop program: node bench/web/measure.mjs PAGE_FOLDER [RUNS]
// (PAGE_FOLDER: build-web/page, from scripts/build-web.sh). Each run opens the fountain, the
// scene floor and the clear floor (floor.js, in the fountain's own page, whose text and layout
// the browser composites with every frame too) each in a headless Chromium of its own at the
// same time, lets the count level off (9 s), and takes every Chromium process's CPU over the same
// 10 s; then each page alone for 20 s, its frame intervals from the animation-frame
// timestamps of the frames it drew after the first 2 s. Prints a table row per run and the medians;
// FOUNTAIN_INTERVALS=FILE appends the fountain's alone intervals to FILE, one a line.
import {
  appendFileSync, copyFileSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync,
} from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { Browser, cpuSeconds } from '../../tests/web/browser.mjs';
import { loadFont } from '../../tests/web/glyphs.mjs';
import { servePage } from '../../web/serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const [pageFolder, runsText = '3'] = process.argv.slice(2);
if (!pageFolder) {
  console.error('usage: node bench/web/measure.mjs PAGE_FOLDER [RUNS]');
  process.exit(2);
}
const kLevelledAfter = 9000;  // ms from the page's load: the count has levelled off
const kWindow = 10000;  // ms measured together
const kAlone = 20000;  // ms each page alone
const kStartUp = 2000;  // ms of the alone pass left out of its intervals
const probe = readFileSync(join(here, '../../tests/web/probe.js'), 'utf8');
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The floors' folder: the fountain's page with the floor's script, the font table before it,
// in the program's place (the page downloads fountain.wasm before it, as for the program).
const floors = mkdtempSync(join(tmpdir(), 'fountain-floors-'));
for (const file of readdirSync(pageFolder)) {
  if (file !== 'fountain.js') copyFileSync(join(pageFolder, file), join(floors, file));
}
const font = loadFont(join(here, '../../kit/ofBitmapFontData.cpp'));
writeFileSync(join(floors, 'fountain.js'),
  `var fountainFont = ${JSON.stringify(font.map((g) => g.rows))};\n${readFileSync(join(here, 'floor.js'), 'utf8')}`);

const fountainServer = await servePage(pageFolder);
const floorServer = await servePage(floors);
const pages = {
  // Drawn with WebGL, as the floors are: the page would choose its own drawing where WebGL is
  // software.
  fountain: `${fountainServer.url}?webgl`,
  scene: `${floorServer.url}?scene`,
  clear: floorServer.url,
};

async function open(url) {
  const browser = await Browser.launch();
  const page = await browser.newPage();
  await page.open(url, { beforeLoad: probe });
  return { browser, page };
}

function percentile(sorted, p) {
  return sorted[Math.min(sorted.length - 1, Math.floor(p * sorted.length))];
}

function summary(intervals) {
  const sorted = [...intervals].sort((a, b) => a - b);
  const mean = intervals.reduce((a, b) => a + b, 0) / intervals.length;
  return { mean, median: percentile(sorted, 0.5), p99: percentile(sorted, 0.99), max: sorted.at(-1) };
}

async function together() {
  const opened = {};
  for (const [name, url] of Object.entries(pages)) opened[name] = await open(url);
  await sleep(kLevelledAfter);
  const pids = Object.fromEntries(Object.entries(opened).map(([n, o]) => [n, o.browser.processIds()]));
  const before = Object.fromEntries(Object.entries(pids).map(([n, p]) => [n, cpuSeconds(p)]));
  await sleep(kWindow);
  const cpu = {};
  for (const name of Object.keys(pages)) {
    cpu[name] = (cpuSeconds(opened[name].browser.processIds()) - before[name]) / (kWindow / 1000);
  }
  for (const { browser, page } of Object.values(opened)) {
    if (page.console.length) console.error('console:', page.console);
    await browser.close();
  }
  return cpu;
}

async function alone(url) {
  const { browser, page } = await open(url);
  await sleep(kAlone);
  // From 2 s after the first frame: start-up (compiling, the first uploads) is not pacing.
  const all = await page.evaluate('fountainProbe.drawTimes');
  const times = all.filter((time) => time >= all[0] + kStartUp);
  await browser.close();
  return times.slice(1).map((t, i) => t - times[i]);
}

const runs = [];
for (let run = 1; run <= Number(runsText); ++run) {
  const cpu = await together();
  const intervals = {};
  for (const [name, url] of Object.entries(pages)) intervals[name] = await alone(url);
  if (process.env.FOUNTAIN_INTERVALS) {
    appendFileSync(process.env.FOUNTAIN_INTERVALS, intervals.fountain.map((i) => `${i}\n`).join(''));
  }
  const row = { cpu, frames: Object.fromEntries(Object.entries(intervals).map(([n, i]) => [n, summary(i)])) };
  runs.push(row);
  const f = row.frames;
  const show = (s) => `${s.mean.toFixed(2)} / ${s.median.toFixed(2)} / ${s.p99.toFixed(2)} / ${s.max.toFixed(2)}`;
  if (run === 1) {
    console.log('| run | fountain CPU s/s | scene floor | clear floor | ÷ scene floor | fountain frame mean / median / p99 / max ms | clear floor\'s | scene floor\'s |');
    console.log('|---|---|---|---|---|---|---|---|');
  }
  console.log(`| ${run} | ${cpu.fountain.toFixed(3)} | ${cpu.scene.toFixed(3)} | ${cpu.clear.toFixed(3)} | ` +
    `${(cpu.fountain / cpu.scene).toFixed(3)} | ${show(f.fountain)} | ${show(f.clear)} | ${show(f.scene)} |`);
}
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const m = (pick) => median(runs.map(pick)).toFixed(3);
console.log(`| median | ${m((r) => r.cpu.fountain)} | ${m((r) => r.cpu.scene)} | ${m((r) => r.cpu.clear)} | ` +
  `${m((r) => r.cpu.fountain / r.cpu.scene)} | ` +
  `${['mean', 'median', 'p99', 'max'].map((k) => Number(m((r) => r.frames.fountain[k])).toFixed(2)).join(' / ')} | ` +
  `${['mean', 'median', 'p99', 'max'].map((k) => Number(m((r) => r.frames.clear[k])).toFixed(2)).join(' / ')} | ` +
  `${['mean', 'median', 'p99', 'max'].map((k) => Number(m((r) => r.frames.scene[k])).toFixed(2)).join(' / ')} |`);

await fountainServer.close();
await floorServer.close();
rmSync(floors, { recursive: true, force: true });
