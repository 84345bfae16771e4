// The fountain's web page in a browser, served from 127.0.0.1: what it draws (read back from
// WebGL and in screenshots), its keys, full screen, the quit, a clean console, and the faults it
// explains. Usage: node fountain.test.mjs [--firefox] PAGE_FOLDER [SHAPES_PAGE_FOLDER]
// Headless Chromium by default; Firefox, over Marionette on an Xvfb of its own, with --firefox.
// The second folder holds a page that draws known shapes with the kit (shapesPage.cpp).
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { copyFileSync, readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { Browser } from './browser.mjs';
import { Firefox } from './firefox.mjs';
import { loadFont, pixelsOfColor, readText, textInk } from './glyphs.mjs';
import { Image } from './image.mjs';
import { versionServiceWorker } from '../../web/build-page.mjs';
import { servePageCopy } from './pages.mjs';
import { Xvfb } from './xvfb.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const options = process.argv.slice(2).filter((arg) => arg.startsWith('--'));
const [pageFolder, shapesFolder] = process.argv.slice(2).filter((arg) => !arg.startsWith('--'));
const isFirefox = options.includes('--firefox');
// WebGL turned off in the browser, as a user can: the page draws with the kit's own rasterizer.
const isWithoutWebGL = options.includes('--no-webgl');
if (!pageFolder) {
  throw new Error('usage: node fountain.test.mjs [--firefox] [--no-webgl] PAGE_FOLDER [SHAPES_PAGE_FOLDER]');
}
const font = loadFont(join(here, '../../kit/ofBitmapFontData.cpp'));

const kBlack = 0x000000;
const kWhite = 0xffffff;
const kOverlay = 0xff0080;
const kWidth = 1280;
const kHeight = 720;
// Three launches a frame, each living about 170 frames (710 pixels at 3 to 6 a frame): the
// count climbs for about 170 frames, then hovers near 500.
const kLevelled = 450;
const kLevelledBand = [450, 560];
// How long the page may show no new frame before a wait gives up: a stalled program, not a
// slow machine.
const kStallMillis = 20000;
// How long the page is watched under load: its clock's minute.
const kLoadedMillis = 60000;
// Frames the page may draw between a key for full screen and the browser's switch: it takes a
// handful; three seconds' worth means it is not coming.
const kFramesForASwitch = 90;
// Firefox keeps its window at least this wide (CSS pixels), toolbars and all.
const kFirefoxNarrowest = 500;

// The browser under test, each in a window 1280 pixels wide, the canvas's width: the page must
// fit it. `options` are Chromium's flags or Firefox's preferences.
let xvfb;
async function launchBrowser({ flags = [], preferences = {}, withWebGL = !isWithoutWebGL, display, ...size } = {}) {
  if (!isFirefox) {
    return Browser.launch({ flags: withWebGL ? flags : [...flags, '--disable-webgl'] });
  }
  if (!display) {
    xvfb ??= await Xvfb.start();
    display = xvfb.display;
  }
  return Firefox.launch({
    ...size,
    display,
    preferences: withWebGL ? preferences : { ...preferences, 'webgl.disabled': true },
  });
}
// How each browser is told to refuse WebAssembly, as a user can. Chromium's V8 option
// --noexpose_wasm no longer does (Blink offers WebAssembly regardless); without its compilers
// (--jitless, what the browser's setting to turn JavaScript's optimiser off does), V8 offers none.
const kNoWebAssembly = isFirefox
  ? { preferences: { 'javascript.options.wasm': false } } : { flags: ['--js-flags=--jitless'] };

let server;
let shapesServer;
let browser;
before(async () => {
  server = await servePageCopy(pageFolder);
  if (shapesFolder) shapesServer = await servePageCopy(shapesFolder);
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  await server?.close();
  await shapesServer?.close();
  await xvfb?.stop();
});

// What the browser says of the probe's own reading of frames (readPixels waits for the
// drawing to finish, and says so when that takes long): the program never reads pixels back.
const isAboutTheProbe = (message) =>
  /GPU stall due to ReadPixels|readback operations using getImageData/.test(message.text);
// With WebGL turned off, Firefox notes its refusal when the page asks for a WebGL context.
const isTheBrowsersRefusal = (message) =>
  isWithoutWebGL && /Failed to create WebGL context: WebGL is currently disabled/.test(message.text);
// The page's own scripts, as a stack trace or the browser's messages name them.
const isThePagesScript = (url) => /\/(page|fountain)\.js(\?|$)/.test(url ?? '');

// A served page's address, with `query`'s parameters. With WebGL on, the page is asked for it
// (?webgl): this machine's WebGL is drawn in software, where the page would otherwise choose
// the kit's own drawing.
function addressOf(served, ...query) {
  const parameters = isWithoutWebGL ? query : ['webgl', ...query];
  return parameters.length > 0 ? `${served.url}?${parameters.join('&')}` : served.url;
}

// A fresh page with the fountain running in it, and its console checked at the end;
// `prepare(page)` runs before it opens.
async function openFountain(t, url = addressOf(server), prepare = async () => {}) {
  const page = await browser.newPage();
  await prepare(page);
  await page.open(url);
  await waitForFrames(page, 1);
  t.after(async () => {
    const messages = (await page.consoleMessages())
      .filter((message) => !isAboutTheProbe(message) && !isTheBrowsersRefusal(message));
    assert.deepEqual(messages, [], 'the console stays clean');
    await page.close();
  });
  return page;
}

// The browser's own way out of full screen, which the page never sees: its Escape key in
// Firefox; headless Chromium has no browser window to take the key, so the page's document
// leaves full screen as the browser would.
async function leaveFullscreenAsTheBrowser(page) {
  if (isFirefox) await page.press('Escape', { code: 'Escape', keyCode: 27 });
  else await page.evaluate('document.exitFullscreen()');
}

const framesDrawn = (page) => page.evaluate('fountainProbe.drawTimes.length');
// Whether the canvas is full screen, and its size in pixels.
const canvasState = (page) =>
  page.evaluate('[!!document.fullscreenElement, canvas.width, canvas.height]');

// Waits for `condition` (an expression evaluated in the page) to hold, for as long as the page
// keeps drawing frames.
async function waitWhileDrawing(page, condition) {
  let frames = await framesDrawn(page);
  let lastProgress = Date.now();
  for (;;) {
    if (await page.evaluate(condition)) return;
    const now = await framesDrawn(page);
    if (now !== frames) {
      frames = now;
      lastProgress = Date.now();
    } else if (Date.now() - lastProgress > kStallMillis) {
      assert.fail(`no frame drawn for ${kStallMillis} ms while waiting for ${condition}`);
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// Waits for `condition` to hold within `frames` more frames drawn.
async function waitForFrameCondition(page, condition, frames) {
  const last = (await framesDrawn(page)) + frames;
  await waitWhileDrawing(page, `(${condition}) || fountainProbe.drawTimes.length > ${last}`);
  assert.ok(await page.evaluate(condition), `${condition} within ${frames} frames`);
}

const waitForFrames = (page, count) =>
  waitWhileDrawing(page, `fountainProbe.drawTimes.length >= ${count}`);

// Whether the canvas is fitted to its window: in view, one canvas pixel per device pixel, as
// large as fits.
const kFitted = `(() => {
  const box = canvas.getBoundingClientRect();
  const space = canvas.parentElement.getBoundingClientRect();
  const device = (length) => Math.floor(length * devicePixelRatio);
  return box.bottom <= innerHeight + 0.01 && box.right <= innerWidth + 0.01 &&
    Math.round(box.width * devicePixelRatio) === canvas.width &&
    (canvas.width >= device(space.width) - 1 || canvas.height >= device(space.height) - 1 ||
     canvas.width === device(${kWidth}));
})()`;

// The next frame the program draws, read back from its canvas before the browser shows it.
async function captureFrame(page) {
  const frame = await page.evaluate('fountainProbe.capture()');
  const band = Image.fromRgba(frame.bandWidth, frame.bandHeight, Buffer.from(frame.band, 'base64'));
  const colors = Object.fromEntries(Object.entries(frame.colors).map(([c, n]) => [Number(c), n]));
  return { ...frame, colors, band };
}

// The first line of each of the probe's overlay frames (watchOverlay), read off its pixels.
function rateLinesOf(overlayFrames) {
  return overlayFrames.map(({ bits }) => {
    const mask = Buffer.from(bits, 'base64');
    const rgb = Buffer.alloc(144 * 24 * 3);
    for (let p = 0; p < 144 * 24; ++p) {
      if ((mask[p >> 3] >> (7 - (p & 7))) & 1) rgb.set([0xff, 0x00, 0x80], 3 * p);
    }
    const line = readText(font, new Image(144, 24, rgb), kOverlay, 10, 20);
    assert.match(line, /^FPS: \d+\.\d{7}$/);
    return line;
  });
}

// The figure on the first line of each of the probe's overlay frames.
const figuresOf = (overlayFrames) => rateLinesOf(overlayFrames).map((line) => Number(line.slice(5)));

// The figure after `figure` and an interval of `seconds` between frames: a 0.1-weighted step
// towards 1/Δ, in single precision as the program holds it.
function nextFigure(figure, seconds) {
  if (seconds <= 0.00001) return figure;
  const f32 = Math.fround;
  return f32(f32(f32(0.9) * f32(figure)) + f32(f32(0.1) * f32(1 / seconds)));
}

// The scale the overlay is drawn at on a canvas of `canvasScale` device pixels per logical pixel
// at `ratio` device pixels per CSS pixel: the canvas's, but never below the whole device pixels
// one CSS pixel covers, so that on a phone each font pixel is a CSS pixel at least.
const textScaleOf = (canvasScale, ratio) => Math.max(canvasScale, Math.floor(ratio));

function readOverlay(image, scale = 1) {
  return [readText(font, image, kOverlay, 10, 20, scale), readText(font, image, kOverlay, 10, 30, scale)];
}

function overlayInk(rate, count, scale = 1) {
  return new Set([...textInk(font, rate, 10, 20, scale), ...textInk(font, count, 10, 30, scale)]);
}

const particleCount = (line) => {
  const match = /^Particles: (\d+)$/.exec(line);
  return match ? Number(match[1]) : null;
};

function assertOverlayInkedExactly(image, where, scale = 1) {
  const [rate, count] = readOverlay(image, scale);
  assert.match(rate, /^FPS: \d+\.\d{7}$/, where);
  assert.notEqual(particleCount(count), null, `${where}: "${count}"`);
  assert.deepEqual(pixelsOfColor(image, kOverlay), overlayInk(rate, count, scale), `${where}: ink`);
  return [rate, count];
}

// Full screen on a screen smaller than the window (see the test): the page opened on it, switched
// with F, and the fountain found on the screen once the discs launched before have gone.
async function checkFullScreenOnSmallScreen(page, where, { width, height, scale, fits }) {
  await page.resize(width, height, { scale, phone: scale === 3 });
  await page.open(addressOf(server));
  await waitForFrames(page, 1);
  await page.press('f', { code: 'KeyF', keyCode: 70 });
  const device = [Math.round(width * scale), Math.round(height * scale)];
  await waitForFrameCondition(page, `document.fullscreenElement === canvas &&
    canvas.width === ${device[0]} && canvas.height === ${device[1]}`, kFramesForASwitch);
  // The discs launched before the switch have gone: the slowest, at 3 logical pixels a
  // frame, within 240 frames.
  await waitForFrames(page, (await framesDrawn(page)) + 240);
  const frame = await page.evaluate('fountainProbe.capture({ whole: true })');
  const image = Image.fromRgba(frame.width, frame.height, Buffer.from(frame.pixels, 'base64'));
  const [, count] = readOverlay(image, textScaleOf(fits, scale));
  assert.ok(particleCount(count) > 3, `${where}: "${count}"`);
  const [spawnX, spawnY] = [Math.round(640 * fits), Math.round(710 * fits)];
  const reach = Math.round(12 * fits);
  let white = 0;
  for (let y = spawnY - reach; y <= Math.min(spawnY + reach, image.height - 1); ++y) {
    for (let x = spawnX - reach; x <= spawnX + reach; ++x) white += image.at(x, y) === kWhite ? 1 : 0;
  }
  assert.ok(white > 0, `${where}: no disc near the spawn point (${spawnX}, ${spawnY})`);
  const messages = (await page.consoleMessages())
    .filter((message) => !isAboutTheProbe(message) && !isTheBrowsersRefusal(message));
  assert.deepEqual(messages, [], `${where}: the console stays clean`);
}

// The page on a display of about `scale` device pixels per CSS pixel (each browser rounds it
// its own way: Firefox to 60 over a whole number, Chromium to a float), in a window with room
// for 1280 × 720 CSS pixels: the canvas shown at that size (to the device pixel below) with a
// drawing buffer of as many device pixels, drawn in them: the overlay's ink the font's in whole
// blocks, the discs there, nothing but the three colours.
async function assertDrawnAtScale(page, scale) {
  const ratio = await page.evaluate('devicePixelRatio');
  const where = `at devicePixelRatio ${ratio}`;
  assert.ok(Math.abs(ratio - scale) < 0.01, `${where}, not ${scale}`);
  const width = Math.floor(kWidth * ratio + 1e-6);
  const height = Math.round(kHeight * width / kWidth);
  await waitForFrameCondition(page, `canvas.width === ${width} && canvas.height === ${height}`,
    kFramesForASwitch);
  const box = await page.evaluate(`(() => {
    const box = canvas.getBoundingClientRect();
    return [box.width * devicePixelRatio, box.height * devicePixelRatio];
  })()`);
  assert.deepEqual(box.map(Math.round), [width, height], `${where}: shown size`);
  const frame = await captureFrame(page);
  assert.deepEqual([frame.width, frame.height], [width, height], where);
  const colors = Object.keys(frame.colors).map(Number).sort((a, b) => a - b);
  assert.deepEqual(colors, [kBlack, kOverlay, kWhite], `${where}: only the three colours`);
  assertOverlayInkedExactly(frame.band, where, width / kWidth);
  // Discs of 3 to 6 CSS pixels' radius, at least the 3 the first frame launches.
  assert.ok(frame.colors[kWhite] > 50 * ratio * ratio, `${where}: ${frame.colors[kWhite]} white pixels`);
}

// The page on a phone at `ratio` device pixels per CSS pixel, its canvas fitted and shrunk below
// `block`, the whole device pixels a CSS pixel covers: the overlay read back in blocks of that
// many device pixels, baselines 20 and 30 CSS pixels down; its ink in CSS pixels a desktop's at
// 100 % exactly, each CSS pixel inked whole, the lines as tall.
async function assertOverlayInCssPixels(page, where, ratio, block) {
  await waitForFrameCondition(page, kFitted, kFramesForASwitch);
  assert.equal(await page.evaluate('devicePixelRatio'), ratio, where);
  const frame = await captureFrame(page);
  const canvasScale = frame.width / kWidth;
  assert.ok(canvasScale < block, `${where}: the canvas at ${canvasScale} device pixels a logical one`);
  const [rate, count] = assertOverlayInkedExactly(frame.band, where, block);
  const desktop = overlayInk(rate, count);
  const inked = pixelsOfColor(frame.band, kOverlay);
  const css = new Set([...inked].map((pixel) => {
    const [x, y] = pixel.split(',').map(Number);
    return `${Math.floor(x / ratio)},${Math.floor(y / ratio)}`;
  }));
  assert.deepEqual(css, desktop, `${where}: the ink in CSS pixels`);
  assert.equal(inked.size, desktop.size * ratio * ratio, `${where}: each CSS pixel inked whole`);
  // The two lines' top and bottom in CSS pixels, from the top of the first to the bottom of the
  // second.
  const rows = (pixels, perCss) => {
    const ys = [...pixels].map((pixel) => Number(pixel.split(',')[1]) / perCss);
    return [Math.min(...ys), Math.max(...ys) + 1 / perCss];
  };
  assert.deepEqual(rows(inked, ratio), rows(desktop, 1), `${where}: the lines' top and bottom in CSS pixels`);
}

describe('the fountain page', () => {
  test('draws on a 1280 × 720 canvas, opaque and unsmoothed, one canvas pixel per CSS pixel, in a window as wide', async (t) => {
    const page = await openFountain(t);
    const [context] = await page.evaluate('fountainProbe.contexts');
    assert.equal(context.type, isWithoutWebGL ? '2d' : 'webgl');
    if (!isWithoutWebGL) assert.equal(context.attributes.antialias, false);
    assert.equal(context.attributes.alpha, false);
    assert.deepEqual(await page.evaluate(`(() => {
      const box = canvas.getBoundingClientRect();
      return [canvas.width, canvas.height, box.width, box.height];
    })()`), [kWidth, kHeight, kWidth, kHeight]);
    // The whole canvas in view, with nothing to scroll sideways and no scroll bar taking width.
    assert.deepEqual(await page.evaluate(`(() => {
      const root = document.documentElement;
      return [innerWidth, root.clientWidth, root.scrollWidth, canvas.getBoundingClientRect().x,
              root.scrollHeight <= innerHeight];
    })()`), [kWidth, kWidth, kWidth, 0, true]);

    const frame = await captureFrame(page);
    assert.deepEqual([frame.width, frame.height], [kWidth, kHeight]);
    const colors = Object.keys(frame.colors).map(Number).sort((a, b) => a - b);
    assert.deepEqual(colors, [kBlack, kOverlay, kWhite], 'only black, the discs\' white and the text\'s pink');
    // The first frame already holds discs: the app updates once before the loop.
    assert.ok(frame.colors[kWhite] > 50, `${frame.colors[kWhite]} white pixels`);
  });

  test('says nothing on the console when it chooses its drawing itself', async () => {
    // The page's renderer probe and the program ask the browser for WebGL without a warning
    // (where WebGL is off, Firefox notes its refusal of the one request there is).
    const page = await browser.newPage();
    let messages;
    try {
      await page.open(server.url);
      await waitForFrames(page, 10);
      messages = await page.consoleMessages();
    } finally {
      await page.close();
    }
    const refusals = messages.filter(isTheBrowsersRefusal);
    assert.ok(refusals.length <= 1, `WebGL asked for ${refusals.length} times: ${JSON.stringify(refusals)}`);
    assert.deepEqual(messages.filter((message) => !isTheBrowsersRefusal(message)), [], 'a quiet console');
  });

  test('says nothing on the console in a headless Chromium that warns of its software WebGL', { skip: (isFirefox || isWithoutWebGL) && 'headless Chromium\'s case' }, async () => {
    // Without leave to draw WebGL in software, headless Chromium warns that its fallback to
    // it is deprecated at the first WebGL context a page asks for, even one asked for without
    // a performance caveat.
    const headless = await Browser.launch({ isSoftwareWebGLAllowed: false });
    let messages;
    let context;
    try {
      const page = await headless.newPage();
      await page.open(server.url);
      await waitForFrames(page, 10);
      messages = await page.consoleMessages();
      [context] = await page.evaluate('fountainProbe.contexts');
    } finally {
      await headless.close();
    }
    assert.equal(context.type, '2d');
    assert.deepEqual(messages, [], 'a quiet console');
  });

  test('tells a screen reader what the canvas shows, each status as it comes, and the keys', async (t) => {
    const page = await openFountain(t);
    const kRoles = isFirefox
      ? { image: 'graphic', status: 'statusbar', text: 'text leaf' }
      : { image: 'image', status: 'status', text: 'StaticText' };
    const kHint = 'F switches between the page and full screen; Escape stops the fountain.';
    const imagesIn = (nodes) => nodes.filter((node) => node.role === kRoles.image);
    const statusTexts = (nodes) => nodes.filter((node) => node.role === kRoles.text && node.inside.includes(kRoles.status))
      .map((node) => node.name).join(' ');
    // Each tree once it shows the status `text`, for Firefox's, which follows the page in its own time.
    const treeSaying = (text) => page.accessibilityTree(`(nodes) => nodes.some((node) =>
      node.role === ${JSON.stringify(kRoles.text)} && node.inside.includes(${JSON.stringify(kRoles.status)}) &&
      node.name.startsWith(${JSON.stringify(text)}))`);

    let nodes = await treeSaying('Running.');
    const [canvas, ...others] = imagesIn(nodes);
    assert.deepEqual(others, [], 'one image');
    assert.match(canvas.name, /^A fountain of white discs spraying upward, with the frame rate and particle count$/);
    assert.equal(canvas.description, kHint, 'the keys, with the canvas');
    // The status, a polite live region, and what it says.
    const [status] = nodes.filter((node) => node.role === kRoles.status);
    assert.equal(status.live, 'polite');
    assert.equal(statusTexts(nodes), 'Running.');
    assert.ok(nodes.some((node) => node.role === kRoles.text && node.name === kHint), 'the key hint read as text');

    await page.press('Escape', { code: 'Escape', keyCode: 27 });
    nodes = await treeSaying('The fountain has stopped.');
    assert.match(statusTexts(nodes), /^The fountain has stopped\. Reload the page/);
    assert.equal(imagesIn(nodes)[0].description, '', 'no keys for a program that has stopped');
    assert.ok(!nodes.some((node) => node.name === kHint), 'no key hint for a program that has stopped');
  });

  test('offers what the canvas shows as text, renewed about once a second, outside the live region', async (t) => {
    const page = await openFountain(t, addressOf(server, 'watch-overlay'));
    // Every renewal of the text, with the page's clock and the frame drawn last when it came.
    await page.evaluate(`(() => {
      window.drawnTexts = [];
      const element = document.getElementById('drawn-text');
      new MutationObserver(() => drawnTexts.push({
        text: element.textContent, time: performance.now(),
        frame: fountainProbe.drawTimes[fountainProbe.drawTimes.length - 1],
      })).observe(element, { childList: true, characterData: true, subtree: true });
    })()`);
    // Passes come at most 40 a second (never closer than 25 ms): four renewals, a second or a
    // little more apart, come within 4 × 45 frames.
    await waitForFrameCondition(page, 'drawnTexts.length >= 4', 4 * 45);
    const [renewals, drawTimes, overlayFrames] =
      await page.evaluate('[drawnTexts, fountainProbe.drawTimes, fountainProbe.overlayFrames]');
    const rateLines = new Map(rateLinesOf(overlayFrames).map((line, k) => [overlayFrames[k].time, line]));
    renewals.forEach(({ text, frame }, k) => {
      // The lines the canvas shows, the frame rate as the frame it came with inks it.
      const [rate, count, ...more] = text.split('\n');
      assert.deepEqual([rate, more], [rateLines.get(frame), []], `renewal ${k}: ${JSON.stringify(text)}`);
      assert.ok(particleCount(count) > 0, `renewal ${k}: ${JSON.stringify(text)}`);
      if (k === 0) return;
      // Never sooner than a second after the one before, and at the first frame drawn after it.
      const previous = renewals[k - 1];
      assert.ok(renewals[k].time - previous.time > 950, `renewal ${k}, ${renewals[k].time - previous.time} ms after the one before`);
      const skipped = drawTimes.filter((time) => time > previous.frame && time < frame && time >= previous.time + 1000);
      assert.deepEqual(skipped, [], `renewal ${k}: frames drawn a second after the one before, without it`);
    });

    // In the accessibility tree as text, outside the live region, which still says only that
    // the fountain runs.
    const kRoles = isFirefox ? { status: 'statusbar', text: 'text leaf' } : { status: 'status', text: 'StaticText' };
    const nodes = await page.accessibilityTree(`(nodes) => nodes.some((node) => /^FPS: /.test(node.name))`);
    const figures = nodes.filter((node) => node.role === kRoles.text && /^(FPS: \d+\.\d{7}|Particles: \d+)\n?/.test(node.name));
    assert.ok(figures.length > 0, 'the figures as text');
    for (const node of figures) {
      assert.ok(!node.inside.includes(kRoles.status) && node.live === '', `${JSON.stringify(node)}: not live`);
    }
    assert.match(figures.map((node) => node.name).join('\n'), /^FPS: \d+\.\d{7}\n+Particles: \d+$/);
    const statusTexts = nodes.filter((node) => node.role === kRoles.text && node.inside.includes(kRoles.status))
      .map((node) => node.name).join(' ');
    assert.equal(statusTexts, 'Running.');
  });

  test('fits the canvas without making the browser lay the page out on the spot', { skip: isFirefox && 'Chromium\'s trace' }, async (t) => {
    // Chromium's trace gives each layout done while a script waited for it (forced) the
    // script's stack: while the page loads in a small window, is resized and goes full screen
    // and back, none of them is the page's own.
    const page = await browser.newPage();
    const events = [];
    browser.on('Tracing.dataCollected', (params, session) => {
      if (session === page.sessionId) events.push(...params.value);
    });
    const traced = new Promise((resolve) => browser.on('Tracing.tracingComplete', (params, session) => {
      if (session === page.sessionId) resolve();
    }));
    try {
      await page.resize(1024, 768);
      await page.send('Tracing.start', {
        categories: 'devtools.timeline,disabled-by-default-devtools.timeline.stack', transferMode: 'ReportEvents',
      });
      await page.open(addressOf(server));
      await waitForFrames(page, 1);
      for (const [width, height] of [[800, 600], [1280, 900]]) {
        await page.resize(width, height);
        await waitForFrameCondition(page, `innerWidth === ${width} && ${kFitted}`, kFramesForASwitch);
      }
      await page.press('f', { code: 'KeyF', keyCode: 70 });
      await waitForFrameCondition(page, `document.fullscreenElement === canvas && (() => {
        const box = canvas.getBoundingClientRect();
        return canvas.width === Math.round(box.width * devicePixelRatio) && box.width > ${kWidth} / 2 &&
          canvas.height === Math.round(box.height * devicePixelRatio);
      })()`, kFramesForASwitch);
      await page.press('F', { code: 'KeyF', keyCode: 70, modifiers: 8 });
      await waitForFrameCondition(page, `!document.fullscreenElement && ${kFitted}`, kFramesForASwitch);
      await page.send('Tracing.end');
      await traced;
    } finally {
      await page.close();
    }
    const layouts = events.filter((event) => /^(Layout|UpdateLayoutTree)$/.test(event.name));
    assert.ok(layouts.length > 0, 'layouts traced');
    const forced = layouts.filter((event) => (event.args?.beginData?.stackTrace ?? [])
      .some((frame) => isThePagesScript(frame.url)))
      .map((event) => `${event.name} from ${event.args.beginData.stackTrace.map((frame) => `${frame.functionName}@${frame.url}:${frame.lineNumber}`).join(' < ')}`);
    assert.deepEqual(forced, [], 'layouts the page forced');
  });

  test('draws with the kit\'s own path where the browser\'s WebGL is itself software, with WebGL where the address asks', async (t) => {
    // One page at a time: Firefox's driver works in one tab.
    const contextOf = async (url) => {
      const page = await browser.newPage();
      try {
        await page.open(url);
        await waitForFrames(page, 1);
        // What the browser says its WebGL is: Firefox names it in RENDERER, Chromium in the
        // debugging extension's.
        const renderer = await page.evaluate(`(() => {
          const gl = document.createElement('canvas').getContext('webgl');
          if (!gl) return null;
          const info = ${isFirefox} ? null : gl.getExtension('WEBGL_debug_renderer_info');
          return gl.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : gl.RENDERER);
        })()`);
        return [(await page.evaluate('fountainProbe.contexts'))[0].type, renderer];
      } finally {
        await page.close();
      }
    };
    const [chosen, renderer] = await contextOf(server.url);
    t.diagnostic(`WebGL: ${renderer}`);
    const isSoftware = /SwiftShader|llvmpipe|softpipe/i.test(renderer);
    assert.equal(chosen, renderer === null || isSoftware ? '2d' : 'webgl');
    // Asked for, WebGL wherever the browser offers it.
    const [asked] = await contextOf(`${server.url}?webgl`);
    assert.equal(asked, renderer === null ? '2d' : 'webgl');
  });

  test('fits any window: the whole canvas in view at the largest 16 : 9 size, drawn and inked exactly there, following each resize', async (t) => {
    const kWindows = [
      { width: 1024, height: 768 }, { width: 800, height: 600 },
      // Phones upright and on their side: a touch screen at 3 device pixels per CSS pixel
      // (Chromium's emulation; Firefox's window is only made that size, or its narrowest).
      { width: 390, height: 844, phone: true }, { width: 844, height: 390, phone: true },
      { width: 1280, height: 900 },
    ];
    const page = await openFountain(t);
    // Firefox's window is shared by its tabs: back to the tests' size.
    if (isFirefox) t.after(() => page.resize(1280, 900));
    let previous = await page.evaluate('[innerWidth, innerHeight]');
    for (const { width: askedWidth, height: askedHeight, phone = false } of kWindows) {
      const scale = phone && !isFirefox ? 3 : 1;
      await page.resize(isFirefox ? Math.max(askedWidth, kFirefoxNarrowest) : askedWidth, askedHeight,
        { scale, phone });
      // Chromium's emulated window is the size asked; Firefox's page area is what its window
      // manager and toolbars leave of the window, near that.
      await waitForFrameCondition(page, `innerWidth !== ${previous[0]} || innerHeight !== ${previous[1]}`,
        kFramesForASwitch);
      await waitForFrameCondition(page, kFitted, kFramesForASwitch);
      const layout = await page.evaluate(`(() => {
        const box = canvas.getBoundingClientRect();
        const space = canvas.parentElement.getBoundingClientRect();
        const root = document.documentElement;
        const inView = (id) => {
          const r = document.getElementById(id).getBoundingClientRect();
          return r.height > 0 && r.top >= 0 && r.bottom <= innerHeight && r.left >= 0 && r.right <= innerWidth;
        };
        return { view: [innerWidth, innerHeight],
          box: [box.x, box.y, box.width, box.height], space: [space.width, space.height],
          ratio: devicePixelRatio, buffer: [canvas.width, canvas.height],
          scroll: [root.scrollWidth <= innerWidth, root.scrollHeight <= innerHeight],
          messagesInView: [inView('status'), inView('keys')] };
      })()`);
      const { box: [x, y, shownWidth, shownHeight], space: [spaceWidth, spaceHeight], ratio, buffer } = layout;
      const [width, height] = previous = layout.view;
      if (!isFirefox) assert.deepEqual([width, height], [askedWidth, askedHeight]);
      const where = `in a window of ${width} × ${height}${phone ? ' (a phone)' : ''}`;
      assert.deepEqual(layout.scroll, [true, true], `${where}: nothing to scroll`);
      assert.deepEqual(layout.messagesInView, [true, true], `${where}: the messages in view`);
      assert.ok(x >= 0 && y >= 0 && x + shownWidth <= width + 0.01 && y + shownHeight <= height + 0.01,
        `${where}: the canvas at ${x}, ${y}, ${shownWidth} × ${shownHeight} in view`);
      // One canvas pixel per device pixel, from a whole device pixel, 16 : 9 to the pixel. (The
      // browser lays out in fractions of a CSS pixel: Chromium's are 1/64, 0.05 of a device
      // pixel at 3.)
      const device = (length) => length * ratio;
      const isWhole = (length) => Math.abs(length - Math.round(length)) < 0.05;
      assert.ok(isWhole(device(shownWidth)) && isWhole(device(shownHeight)) &&
        Math.round(device(shownWidth)) === buffer[0] && Math.round(device(shownHeight)) === buffer[1],
        `${where}: ${buffer} device pixels shown at ${shownWidth} × ${shownHeight}`);
      assert.ok(isWhole(device(x)) && isWhole(device(y)), `${where}: at ${x}, ${y}`);
      assert.ok(Math.abs(buffer[1] - buffer[0] * 9 / 16) <= 1, `${where}: ${buffer}`);
      // As large as fits: the space's width, its height, or 1280 × 720 CSS pixels.
      const isLargest = buffer[0] >= Math.floor(device(spaceWidth)) - 1 ||
        buffer[1] >= Math.floor(device(spaceHeight)) - 1 || buffer[0] === Math.floor(device(kWidth));
      assert.ok(isLargest, `${where}: ${buffer} in a space of ${spaceWidth} × ${spaceHeight}`);

      const frame = await captureFrame(page);
      assert.deepEqual([frame.width, frame.height], buffer, where);
      const drawnAt = buffer[0] / kWidth;
      assertOverlayInkedExactly(frame.band, where, textScaleOf(drawnAt, ratio));
      assert.ok(frame.colors[kWhite] > 50 * drawnAt * drawnAt, `${where}: ${frame.colors[kWhite]} white pixels`);
      if (ratio === 1) {
        // What the browser shows: the canvas at its size in the page.
        const shot = await page.screenshotOfCanvas();
        assert.deepEqual([shot.width, shot.height], buffer, `${where}: the screenshot`);
        assertOverlayInkedExactly(shot, `${where}, in a screenshot`, drawnAt);
      }
    }
  });

  test('on a phone draws the overlay in CSS pixels: each font pixel one, the lines as tall as on a desktop', async (t) => {
    // Phones upright, where the canvas is shrunk below the whole device pixels one CSS pixel
    // covers: those, worked by hand, are each font pixel's side. Firefox keeps its window at
    // least 500 CSS pixels wide, which still shrinks the canvas below them.
    const kPhones = [
      { width: 390, height: 844, ratio: 3, block: 3 },
      { width: 360, height: 640, ratio: 2, block: 2 },
    ];
    let large;
    if (isFirefox) {
      large = await Xvfb.start({ width: 4096, height: 3072 });
      t.after(() => large.stop());
    }
    for (const { width, height, ratio, block } of kPhones) {
      const where = `on a phone of ${width} × ${height} at ${ratio}`;
      if (!isFirefox) {
        const page = await openFountain(t, addressOf(server),
          (phone) => phone.resize(width, height, { scale: ratio, phone: true }));
        await assertOverlayInCssPixels(page, where, ratio, block);
        continue;
      }
      // Firefox takes its scale at start, and sizes its window in CSS pixels.
      const phone = await launchBrowser({
        display: large.display, windowWidth: Math.max(width, kFirefoxNarrowest), windowHeight: height,
        preferences: { 'layout.css.devPixelsPerPx': String(ratio) },
      });
      try {
        const page = await phone.newPage();
        await page.open(addressOf(server));
        await waitForFrames(page, 1);
        await assertOverlayInCssPixels(page, where, ratio, block);
      } finally {
        await phone.close();
      }
    }
  });

  test('a double tap on a touch screen switches to full screen and back as F does, and the page says so', { skip: isFirefox && 'touch emulated in Chromium' }, async (t) => {
    const page = await openFountain(t, addressOf(server),
      (phone) => phone.resize(390, 844, { scale: 3, phone: true }));
    assert.match(await page.evaluate('document.getElementById("keys").textContent'), /^Double-tap/);
    const [x, y] = await page.evaluate(`(() => {
      const box = canvas.getBoundingClientRect();
      return [box.x + box.width / 2, box.y + box.height / 2];
    })()`);
    // One tap is nothing; nor is a second one after the double tap's time has passed (20
    // frames are at least 500 ms, beyond it).
    await page.tap(x, y);
    await waitForFrames(page, (await framesDrawn(page)) + 20);
    await page.tap(x, y);
    await waitForFrames(page, (await framesDrawn(page)) + 20);
    assert.equal(await page.evaluate('!!document.fullscreenElement'), false);

    await page.tap(x, y);
    await page.tap(x, y);
    await waitForFrameCondition(page, 'document.fullscreenElement === canvas', kFramesForASwitch);
    const [screenWidth, screenHeight] = await page.evaluate('[canvas.clientWidth, canvas.clientHeight]');
    await waitForFrameCondition(page,
      `canvas.width === ${screenWidth * 3} && canvas.height === ${screenHeight * 3}`, kFramesForASwitch);
    await page.tap(x, y);
    await page.tap(x, y);
    await waitForFrameCondition(page, '!document.fullscreenElement', kFramesForASwitch);
    assert.equal(await page.evaluate('"exitStatus" in document.body.dataset'), false, 'still running');
  });

  test('full screen on a screen smaller than the window keeps the fountain on it: phones both ways, a laptop at 125 %', { skip: isFirefox && 'screens emulated in Chromium' }, async (t) => {
    // Each screen in CSS pixels at its device pixels per CSS pixel, and the scale worked out by
    // hand at which the whole 1280 × 720 window fits on its device pixels: full screen is then
    // at least 1280 × 720 logical pixels, and the spawn point, at (640, 710), on it.
    const kScreens = [
      { width: 844, height: 390, scale: 3, fits: 1170 / 720 }, // 2532 × 1170: 1558 × 720
      { width: 390, height: 844, scale: 3, fits: 1170 / 1280 }, // 1170 × 2532: 1280 × 2770
      { width: 1093, height: 614, scale: 1.25, fits: 768 / 720 }, // 1366 × 768: 1281 × 720
    ];
    for (const { width, height, scale, fits } of kScreens) {
      const where = `on a screen of ${width} × ${height} at ${scale}`;
      // One page at a time: each draws millions of pixels a frame.
      const page = await browser.newPage();
      try {
        await checkFullScreenOnSmallScreen(page, where, { width, height, scale, fits });
      } finally {
        await page.close();
      }
    }
  });

  test('shows the fountain in Chromium run as a user runs it, on an X display', { skip: (isFirefox || isWithoutWebGL) && 'headless Chromium\'s case' }, async (t) => {
    // Not headless and with its own choice of GL: on a software GL, its blocklist refuses
    // WebGL, and the page draws with the kit's own rasterizer.
    xvfb ??= await Xvfb.start();
    const userBrowser = await Browser.launch({ display: xvfb.display });
    try {
      const page = await userBrowser.newPage();
      await page.open(server.url);
      await waitForFrames(page, 1);
      const [context] = await page.evaluate('fountainProbe.contexts');
      t.diagnostic(`drawing on a ${context.type} context`);
      const frame = await captureFrame(page);
      const colors = Object.keys(frame.colors).map(Number).sort((a, b) => a - b);
      assert.deepEqual(colors, [kBlack, kOverlay, kWhite]);
      assertOverlayInkedExactly(frame.band, 'read back');
      const messages = (await page.consoleMessages()).filter((message) => !isAboutTheProbe(message));
      assert.deepEqual(messages, [], 'the console stays clean');
    } finally {
      await userBrowser.close();
    }
  });

  test('sprays differently at every start', async (t) => {
    // The first frame follows from the seed alone: the same seed would draw it the same.
    const hashes = [];
    for (let start = 0; start < 2; ++start) {
      const page = await browser.newPage();
      await page.open(addressOf(server));
      await waitForFrames(page, 1);
      hashes.push(await page.evaluate('fountainProbe.firstFrameHash'));
      await page.close();
    }
    assert.notEqual(hashes[0], hashes[1]);
  });

  test('inks the overlay exactly, readable, while the count levels off near 500', async (t) => {
    const page = await openFountain(t);
    let rate, count;
    await waitWhileDrawing(page, 'true');
    for (;;) {
      const frame = await captureFrame(page);
      [rate, count] = assertOverlayInkedExactly(frame.band, 'read back from WebGL');
      if (particleCount(count) >= kLevelled) break;
      await waitForFrames(page, (await framesDrawn(page)) + 10);
    }
    assert.ok(Number(rate.slice(5)) > 0, rate);

    // What the browser shows: a screenshot of the canvas, at its place in the page.
    const shot = await page.screenshotOfCanvas();
    assert.deepEqual([shot.width, shot.height], [kWidth, kHeight]);
    assertOverlayInkedExactly(shot, 'in a screenshot');

    // Once levelled, the count stays in its band.
    const until = (await framesDrawn(page)) + 60;
    while ((await framesDrawn(page)) < until) {
      const [, later] = readOverlay((await captureFrame(page)).band);
      const particles = particleCount(later);
      assert.ok(particles >= kLevelledBand[0] && particles <= kLevelledBand[1], later);
    }
  });

  test('draws at the display\'s scale and follows a change of it while it runs', async (t) => {
    // Zoomed out, at 150 %, at 200 % and at 300 %, as phones and Macs are.
    const scales = [0.67, 1.5, 2, 3];
    if (isFirefox) {
      // Firefox takes its scale at start, and sizes its window in CSS pixels, to the nearest
      // it can at 3 with the window's frame: a window with room to spare, on a screen with
      // room for it.
      const large = await Xvfb.start({ width: 4096, height: 3072 });
      t.after(() => large.stop());
      for (const scale of scales) {
        const scaled = await launchBrowser({
          display: large.display, windowWidth: 1300, windowHeight: 920, preferences: { 'layout.css.devPixelsPerPx': String(scale) },
        });
        try {
          const page = await scaled.newPage();
          await page.open(addressOf(server));
          await waitForFrames(page, 1);
          await assertDrawnAtScale(page, scale);
        } finally {
          await scaled.close();
        }
      }
      return;
    }
    // Chromium's own scale, changed under the running page as its zoom or a move to another
    // monitor would; and back to 1, as it was.
    const page = await openFountain(t);
    for (const scale of [...scales, 1]) {
      await page.resize(1280, 900, { scale });
      await assertDrawnAtScale(page, scale);
    }
  });

  test('paces its passes to the 33 ms budget, never early', async (t) => {
    const page = await openFountain(t);
    await waitForFrames(page, 60);
    const times = await page.evaluate('fountainProbe.drawTimes');
    const intervals = times.slice(1).map((time, i) => time - times[i]);
    // A pass makes up at most 8 ms of the previous one's lateness: no two passes closer than
    // 33 − 8 ms.
    const shortest = Math.min(...intervals);
    assert.ok(shortest >= 25, `shortest interval ${shortest.toFixed(2)} ms`);
  });

  test('shows a frame-rate figure that follows the intervals of the frames drawn, even under heavy load', async (t) => {
    const page = await openFountain(t);
    // Two processes that never rest beside the browser, on this machine's two cores; Chromium
    // also runs its page four times slower than the processor allows.
    const busy = [0, 1].map(() => spawn(process.execPath, ['-e', 'for (;;) {}'], { stdio: 'ignore' }));
    t.after(() => { for (const child of busy) child.kill('SIGKILL'); });
    if (!isFirefox) await page.send('Emulation.setCPUThrottlingRate', { rate: 4 });

    await page.evaluate('fountainProbe.watchOverlay()');
    await waitWhileDrawing(page, `(() => {
      const frames = fountainProbe.overlayFrames;
      return frames.length > 2 && frames[frames.length - 1].time - frames[0].time >= ${kLoadedMillis};
    })()`);
    const frames = await page.evaluate('fountainProbe.overlayFrames');
    const origin = await page.evaluate('performance.timeOrigin');
    const figures = figuresOf(frames);
    // The page's clock in whole milliseconds, as the program reads it, at each frame.
    const millis = frames.map(({ time }) => Math.floor(origin + time));
    for (let k = 2; k < frames.length; ++k) {
      // Never above what passes at least 25 ms apart allow.
      assert.ok(figures[k] <= 40, `frame ${k}: ${figures[k]}`);
      // The figure a frame shows was updated at the end of the pass before, from the interval
      // between the two frames before it. (Within 0.005: the program holds its readings as
      // single-precision seconds since its start.)
      const interval = (millis[k - 1] - millis[k - 2]) / 1000;
      const expected = nextFigure(figures[k - 1], interval);
      assert.ok(Math.abs(figures[k] - expected) < 0.005,
        `frame ${k}: ${figures[k]} after ${figures[k - 1]} and an interval of ${interval * 1000} ms; expected ${expected}`);
    }
  });

  test('shows the figure by the same rule from the first frame drawn, start after start', async (t) => {
    for (let start = 0; start < 10; ++start) {
      const page = await browser.newPage();
      try {
        await page.open(addressOf(server, 'watch-overlay'));
        await waitForFrames(page, 15);
        const [frames, startTime, origin] = await page.evaluate(
          '[fountainProbe.overlayFrames, fountainProbe.startTime, performance.timeOrigin]');
        const figures = figuresOf(frames);
        // The time base is read at the start, on the page's first animation frame; each
        // display step ends at its own frame's time: all on one clock, in whole milliseconds.
        const millis = [startTime, ...frames.map(({ time }) => time)].map((time) => Math.floor(origin + time));
        assert.equal(figures[0], 30, `start ${start}: the first frame`);
        t.diagnostic(`start ${start}: figure ${figures[1]} on the second frame, ${millis[1] - millis[0]} ms after the start`);
        for (let k = 1; k < figures.length; ++k) {
          const interval = (millis[k] - millis[k - 1]) / 1000;
          const expected = nextFigure(figures[k - 1], interval);
          assert.ok(Math.abs(figures[k] - expected) < 0.005,
            `start ${start}, frame ${k}: ${figures[k]} after ${figures[k - 1]} and an interval of ${interval * 1000} ms; expected ${expected}`);
        }
      } finally {
        await page.close();
      }
    }
  });

  test('f and F switch to full screen and back, also after the browser leaves it itself', async (t) => {
    const page = await openFountain(t);
    const screen = await page.evaluate('[screen.width, screen.height]');
    const size = () => canvasState(page);
    // Arms a watch for the next switch; switch() then waits for it, for as long as the page
    // keeps drawing and at most the frames a switch may take.
    const switched = () => page.evaluate(`(() => {
      window.hasSwitched = false;
      document.addEventListener('fullscreenchange', () => { window.hasSwitched = true; }, { once: true });
    })()`);
    const hasSwitched = () => waitForFrameCondition(page, 'window.hasSwitched', kFramesForASwitch);
    // A browser may announce full screen before its window has grown to the screen: the
    // canvas must get there, within the frames a switch may take.
    const reachesScreenSize = () => waitForFrameCondition(page,
      `canvas.width === ${screen[0]} && canvas.height === ${screen[1]}`, kFramesForASwitch);

    await switched();
    await page.press('f', { code: 'KeyF', keyCode: 70 });
    await hasSwitched();
    await reachesScreenSize();
    assert.deepEqual(await size(), [true, ...screen]);
    // Asked for while the key's event was being handled, when a browser grants it for sure.
    assert.deepEqual(await page.evaluate('fountainProbe.fullscreenRequests'), ['keydown']);
    // Drawn at the new size, the overlay still at the top left.
    let frame = await captureFrame(page);
    assert.deepEqual([frame.width, frame.height], screen);
    assertOverlayInkedExactly(frame.band, 'full screen');

    await switched();
    await page.press('F', { code: 'KeyF', keyCode: 70, modifiers: 8 });
    await hasSwitched();
    assert.deepEqual(await size(), [false, kWidth, kHeight]);
    frame = await captureFrame(page);
    assert.deepEqual([frame.width, frame.height], [kWidth, kHeight]);

    // The browser's own way out (its Escape, which the page never sees).
    await switched();
    await page.press('f', { code: 'KeyF', keyCode: 70 });
    await hasSwitched();
    await switched();
    await leaveFullscreenAsTheBrowser(page);
    await hasSwitched();
    assert.deepEqual(await size(), [false, kWidth, kHeight]);
    assert.equal(await page.evaluate('"exitStatus" in document.body.dataset'), false, 'still running');
    // ... after which the next F goes to full screen again.
    await switched();
    await page.press('F', { code: 'KeyF', keyCode: 70, modifiers: 8 });
    await hasSwitched();
    await reachesScreenSize();
    assert.deepEqual(await size(), [true, ...screen]);
  });

  test('a held F switches once: its repeats are nothing new', async (t) => {
    const page = await openFountain(t);
    const screen = await page.evaluate('[screen.width, screen.height]');
    await page.evaluate(`(() => {
      window.repeats = 0;
      window.addEventListener('keydown', (event) => { if (event.repeat) ++window.repeats; });
    })()`);
    await page.hold('f', 12, { code: 'KeyF', keyCode: 70 });
    assert.equal(await page.evaluate('window.repeats'), 12, 'the browser delivered the repeats');
    await waitForFrameCondition(page,
      `canvas.width === ${screen[0]} && canvas.height === ${screen[1]}`, kFramesForASwitch);
    // Long enough for any switch back a repeat set off to have been carried out.
    await waitForFrames(page, (await framesDrawn(page)) + kFramesForASwitch);
    assert.deepEqual(await canvasState(page), [true, ...screen]);
    assert.deepEqual(await page.evaluate('fountainProbe.fullscreenRequests'), ['keydown']);
  });

  test('while full screen, the canvas follows its window when the window manager resizes it', { skip: !isFirefox && 'Firefox on a display of the tests\' own' }, async (t) => {
    // The screen's monitor becomes its left half, and the manager fits the full-screen window
    // to it after the switch is long over: no fullscreenchange, only the window's resize.
    const page = await openFountain(t);
    const [width, height] = await page.evaluate('[screen.width, screen.height]');
    const size = () => canvasState(page);
    const fitsItsWindow = (areaWidth, areaHeight) => waitForFrameCondition(page,
      `innerWidth === ${areaWidth} && innerHeight === ${areaHeight} && canvas.width === ${areaWidth} && canvas.height === ${areaHeight}`,
      kFramesForASwitch);
    await page.press('f', { code: 'KeyF', keyCode: 70 });
    await fitsItsWindow(width, height);

    const half = width / 2;
    xvfb.xrandr('--setmonitor', 'half', `${half}/254x${height}/286+0+0`, 'screen');
    try {
      await fitsItsWindow(half, height);
      assert.deepEqual(await size(), [true, half, height]);
      const frame = await captureFrame(page);
      assert.deepEqual([frame.width, frame.height], [half, height]);
      assertOverlayInkedExactly(frame.band, 'on the half screen');
    } finally {
      xvfb.xrandr('--delmonitor', 'half');
    }
    // The whole screen back, and the canvas with it.
    await fitsItsWindow(width, height);
    await page.press('F', { code: 'KeyF', keyCode: 70, modifiers: 8 });
    await waitForFrameCondition(page, '!document.fullscreenElement', kFramesForASwitch);
    assert.deepEqual(await size(), [false, kWidth, kHeight]);
  });

  test('other keys change nothing', async (t) => {
    const page = await openFountain(t);
    await page.press('g', { code: 'KeyG', keyCode: 71 });
    await page.press('ArrowRight', { code: 'ArrowRight', keyCode: 39 });
    await page.press('F1', { code: 'F1', keyCode: 112 });
    // Control-F is the control code 6 to the program, as on the desktop.
    await page.press('f', { code: 'KeyF', keyCode: 70, modifiers: 2, text: '' });
    await waitForFrames(page, (await framesDrawn(page)) + 5);
    assert.deepEqual(await canvasState(page), [false, kWidth, kHeight]);
    assert.equal(await page.evaluate('document.body.classList.contains("stopped")'), false);
  });

  test('Escape ends the program: exit handlers run, status 0, the loop stops, the page says so', async (t) => {
    const page = await openFountain(t);
    await page.press('Escape', { code: 'Escape', keyCode: 27 });
    assert.equal(await page.evaluate('document.body.dataset.exitStatus'), '0');
    assert.match(await page.evaluate('document.getElementById("status").textContent'),
      /^The fountain has stopped\./);
    assert.equal(await page.evaluate('document.getElementById("keys").getClientRects().length'), 0,
      'no key hint for a program that has stopped');
    // The kit's exit handler has marked the process as exiting, so the loop refuses to run.
    assert.equal(await page.evaluate('_ofWebOnAnimationFrame(1e9)'), 0);
    // Ten of the browser's refreshes: five passes' worth, had the loop gone on.
    const frames = await framesDrawn(page);
    await page.evaluate(`new Promise((resolve) => {
      let refreshes = 0;
      const count = () => (++refreshes >= 10 ? resolve() : requestAnimationFrame(count));
      requestAnimationFrame(count);
    })`);
    assert.equal(await framesDrawn(page), frames, 'no frame drawn after the quit');
  });

  test('keeps the canvas in its place when Escape stops the fountain, in any window', async () => {
    // The key hint goes with the stop: the canvas below the messages must not move up by its
    // line, nor down where the stop's sentence takes more lines than the running status did.
    const kWindows = [
      { width: 1280, height: 900 }, { width: 1024, height: 768 },
      // Narrow, where the hint and the stop's sentence each take two lines: a phone with a
      // keyboard (Chromium's emulation), or Firefox's narrowest window.
      isFirefox ? { width: kFirefoxNarrowest, height: 844 } : { width: 390, height: 844, scale: 3, phone: true },
    ];
    const boxOf = (page, id) => page.evaluate(`(() => {
      const box = document.getElementById(${JSON.stringify(id)}).getBoundingClientRect();
      return [box.x, box.y, box.width, box.height];
    })()`);
    for (const { width, height, scale = 1, phone = false } of kWindows) {
      const where = `in a window of ${width} × ${height}${phone ? ' (a phone)' : ''}`;
      // One page at a time: Firefox's window is shared by its tabs.
      const page = await browser.newPage();
      try {
        await page.resize(width, height, { scale, phone });
        await page.open(addressOf(server));
        await waitForFrames(page, 1);
        await waitForFrameCondition(page, kFitted, kFramesForASwitch);
        const running = await boxOf(page, 'canvas');
        await page.press('Escape', { code: 'Escape', keyCode: 27 });
        const shown = await page.evaluate(kStopped);
        assert.equal(shown.exitStatus, '0', where);
        assert.equal(shown.isKeyHintShown, false, `${where}: the key hint gone`);
        assert.deepEqual(await boxOf(page, 'canvas'), running, `${where}: the canvas where it was`);
        // The stop's sentence whole, in view and above the canvas.
        const [, statusTop, , statusHeight] = await boxOf(page, 'status');
        assert.deepEqual(shown.inView, ['status'], where);
        assert.ok(statusTop + statusHeight <= running[1] + 0.01,
          `${where}: the status down to ${statusTop + statusHeight}, the canvas from ${running[1]}`);
        const messages = (await page.consoleMessages())
          .filter((message) => !isAboutTheProbe(message) && !isTheBrowsersRefusal(message));
        assert.deepEqual(messages, [], `${where}: the console stays clean`);
      } finally {
        await page.close();
        if (isFirefox) await page.resize(1280, 900);
      }
    }
  });
});

describe('the kit\'s drawing in a page', { skip: !shapesFolder && 'no shapes page given' }, () => {
  // Offsets from a disc's centre in radii: well inside the 22-gon (its inner radius is
  // cos(π/22) ≈ 0.99 of the circle's), and clearly beyond the circle.
  const kProbes = [
    [0, 0, true], [0.85, 0, true], [-0.85, 0, true], [0, 0.85, true], [0, -0.85, true],
    [0.6, 0.6, true], [-0.6, -0.6, true], [1.1, 0, false], [-1.1, 0, false], [0, 1.1, false],
    [0, -1.1, false], [0.8, 0.8, false], [-0.8, 0.8, false],
  ];

  test('fills each disc and nothing beyond it, in drawing order, and inks the text exactly', async (t) => {
    const page = await openFountain(t, addressOf(shapesServer));
    const frame = await page.evaluate('fountainProbe.capture({ whole: true })');
    const image = Image.fromRgba(kWidth, kHeight, Buffer.from(frame.pixels, 'base64'));

    for (const [x, y, radius] of [[640, 360, 40], [200.5, 100.25, 5.5], [1000, 600, 3]]) {
      for (const [dx, dy, isInside] of kProbes) {
        const px = Math.floor(x + dx * radius);
        const py = Math.floor(y + dy * radius);
        assert.equal(image.at(px, py), isInside ? kWhite : kBlack,
          `disc at (${x}, ${y}) radius ${radius}, probe pixel (${px}, ${py})`);
      }
    }
    // Nothing lit outside the discs (a pixel's centre at most a pixel beyond a circle) and
    // the text: drawn together, the discs must not run into one another.
    const discs = [[640, 360, 40], [200.5, 100.25, 5.5], [1000, 600, 3], [0, 360, 20], [640, 720, 20],
      [400, 400, 30], [420, 400, 20]];
    const ink = textInk(font, 'Hello, world', 100, 650);
    for (let y = 0; y < kHeight; ++y) {
      for (let x = 0; x < kWidth; ++x) {
        if (image.at(x, y) === kBlack || ink.has(`${x},${y}`)) continue;
        const isOnADisc = discs.some(([cx, cy, r]) => Math.hypot(x + 0.5 - cx, y + 0.5 - cy) <= r + 1);
        assert.ok(isOnADisc, `(${x}, ${y}) lit outside every disc`);
      }
    }
    // Discs on the window's edges show their inside halves.
    assert.equal(image.at(0, 360), kWhite);
    assert.equal(image.at(15, 360), kWhite);
    assert.equal(image.at(25, 360), kBlack);
    assert.equal(image.at(640, 719), kWhite);
    assert.equal(image.at(640, 705), kWhite);
    // The pink disc, drawn after the white one it overlaps, lies on top of it.
    assert.equal(image.at(420, 400), kOverlay);
    assert.equal(image.at(385, 400), kWhite);
    assert.equal(image.at(435, 400), kOverlay);
    // The text's ink, exactly: every pink pixel below the discs is the line's.
    const textArea = new Set([...pixelsOfColor(image, kOverlay)].filter((p) => Number(p.split(',')[1]) > 600));
    assert.deepEqual(textArea, ink);
    if (isWithoutWebGL) {
      // Pixel for pixel what the browser's WebGL draws of the same page.
      const withWebGL = await launchBrowser({ withWebGL: true });
      let reference;
      try {
        const glPage = await withWebGL.newPage();
        await glPage.open(`${shapesServer.url}?webgl`);
        reference = await glPage.evaluate('fountainProbe.capture({ whole: true })');
        assert.equal((await glPage.evaluate('fountainProbe.contexts'))[0].type, 'webgl');
      } finally {
        await withWebGL.close();
      }
      const glImage = Image.fromRgba(kWidth, kHeight, Buffer.from(reference.pixels, 'base64'));
      // GL leaves the grid vertices snap to before rasterizing to the implementation: Mesa's
      // (Firefox's WebGL here) is 1/256 of a pixel, as the kit's; SwiftShader's (Chromium's)
      // 1/16, which moves an edge by up to about 1/23 of a pixel. Where Chromium draws, a pixel
      // whose centre lies closer than 1/16 of a pixel to a disc's outline may differ.
      const kEdgeZone = isFirefox ? 0 : 1 / 16;
      const outlines = discs.map(([cx, cy, r]) => Array.from({ length: 22 }, (_, k) =>
        [cx + r * Math.cos(2 * Math.PI * k / 22), cy + r * Math.sin(2 * Math.PI * k / 22)]));
      const isOnAnEdge = (px, py) => outlines.some((outline) => outline.some(([ax, ay], k) => {
        const [bx, by] = outline[(k + 1) % 22];
        const length = Math.hypot(bx - ax, by - ay);
        const along = ((px - ax) * (bx - ax) + (py - ay) * (by - ay)) / length;
        return along >= 0 && along <= length &&
          Math.abs((px - ax) * (by - ay) - (py - ay) * (bx - ax)) / length < kEdgeZone;
      }));
      const differing = [];
      for (let y = 0; y < kHeight; ++y) {
        for (let x = 0; x < kWidth; ++x) {
          if (image.at(x, y) === glImage.at(x, y) || isOnAnEdge(x + 0.5, y + 0.5)) continue;
          differing.push(`(${x}, ${y})`);
        }
      }
      assert.deepEqual(differing, [], 'pixels unlike WebGL\'s');
    }
  });
});


// Resolves with what the page shows once it has stopped: an event of the page, waited for.
// Its messages are in view: each fully inside the window.
const kStopped = `new Promise((resolve) => {
  const element = (id) => document.getElementById(id);
  const isShown = (id) => element(id).getClientRects().length > 0;
  const isInView = (id) => {
    const box = element(id).getBoundingClientRect();
    return isShown(id) && box.top >= 0 && box.bottom <= innerHeight && box.left >= 0 && box.right <= innerWidth;
  };
  const report = () => document.body.dataset.exitStatus !== undefined && resolve({
    exitStatus: document.body.dataset.exitStatus,
    status: element('status').textContent,
    advice: element('advice').textContent,
    inView: ['status', 'advice', 'retry'].filter(isInView),
    isKeyHintShown: isShown('keys'),
  });
  new MutationObserver(report).observe(document.body, { attributes: true });
  report();
})`;

describe('the page on a slow network', { skip: isWithoutWebGL && 'the download is the same for either drawing' }, () => {
  const wasmSize = statSync(join(pageFolder, 'fountain.wasm')).size;
  const kilobytes = `${Math.round(wasmSize / 1024)} KB`;

  test('says how much of the program has arrived while it loads', async (t) => {
    const served = await servePageCopy(pageFolder,
      { slowFiles: { 'fountain.wasm': { bytesPerChunk: 8192, chunkMillis: 150 } } });
    t.after(() => served.close());
    const page = await openFountain(t, addressOf(served));
    const shown = await page.evaluate('fountainProbe.statuses');
    const percents = shown.map((text) => /^Loading the fountain: (\d+) % of (\d+ KB)\.$/.exec(text))
      .filter(Boolean).map(([, percent, total]) => {
        assert.equal(total, kilobytes);
        return Number(percent);
      });
    assert.ok(percents.length >= 5, `${shown.join(' | ')}`);
    assert.deepEqual(percents, [...percents].sort((a, b) => a - b), 'rising');
    assert.equal(percents[percents.length - 1], 100);
    assert.equal(shown[shown.length - 1], 'Running.');
  });

  test('shows the canvas at its fitted size from the first paint, in view while the program loads', async (t) => {
    const served = await servePageCopy(pageFolder,
      { slowFiles: { 'fountain.wasm': { bytesPerChunk: 16384, chunkMillis: 100 } } });
    t.after(() => served.close());
    const page = await openFountain(t, addressOf(served), (small) => small.resize(1024, 768));
    // Firefox's window is shared by its tabs: back to the tests' size.
    if (isFirefox) t.after(() => page.resize(1280, 900));
    // Nothing for the first paint to wait for: the style inside the page, its script deferred.
    assert.deepEqual(await page.evaluate(`[document.querySelectorAll('link[rel="stylesheet"]').length,
      [...document.querySelectorAll('script[src="page.js"]')].map((script) => script.defer),
      document.querySelector('meta[name="description"]').content]`),
    [0, [true], 'A fountain of white discs spraying upward, with its frame rate and particle count: ' +
      'the fountain program in the browser. F switches to full screen; Escape stops it.']);
    const boxes = await page.evaluate('fountainProbe.canvasBoxes');
    const [ratio, final] = await page.evaluate(`(() => {
      const box = canvas.getBoundingClientRect();
      return [devicePixelRatio, [box.x, box.y, box.width, box.height]];
    })()`);
    assert.ok(boxes.length > 0 && !boxes[0].hasStarted, 'the canvas laid out before the program drew');
    for (const { box: [x, y, width, height], view: [viewWidth, viewHeight], scroll, hasStarted } of boxes) {
      const where = `${hasStarted ? 'running' : 'loading'}: the canvas at ${x}, ${y}, ${width} × ${height} in ${viewWidth} × ${viewHeight}`;
      assert.ok(x >= 0 && y >= 0 && x + width <= viewWidth + 0.01 && y + height <= viewHeight + 0.01, where);
      assert.ok(scroll[0] <= viewWidth && scroll[1] <= viewHeight, `${where}: ${scroll} to scroll`);
      assert.ok(Math.abs(height - width * 9 / 16) <= 1, `${where}: 16 : 9`);
    }
    // Where the program keeps it, within a device pixel of where the page first showed it.
    const first = boxes[0].box;
    assert.ok(final.every((value, i) => Math.abs(value - first[i]) <= 1 / ratio),
      `first shown at ${first}, drawn at ${final}`);
  });

  test('a download that stops making progress becomes a fault to read, with a retry that starts the fountain', async () => {
    const half = 65536;
    const served = await servePageCopy(pageFolder,
      { slowFiles: { 'fountain.wasm': { bytesPerChunk: 16384, chunkMillis: 100, stopAfter: half } } });
    const page = await browser.newPage();
    try {
      await page.resize(1024, 768);
      await page.open(addressOf(served));
      // The page's 20 s without progress, and then some: a page that never notices has not
      // said so within three times that.
      const shown = await page.evaluate(
        `Promise.race([${kStopped}, new Promise((resolve) => setTimeout(() => resolve(null), 60000))])`);
      assert.notEqual(shown, null, 'a fault within 60 s of the download\'s stall');
      assert.equal(shown.exitStatus, '1');
      assert.equal(shown.status, `The fountain has stopped on a fault: the download of the fountain stopped (64 KB of ${kilobytes} arrived, nothing more for 20 s).`);
      assert.match(shown.advice, /network connection.*try again/);
      assert.deepEqual(shown.inView, ['status', 'advice', 'retry']);
      assert.equal(shown.isKeyHintShown, false);
      // The network mended: the retry loads the program whole and starts it.
      delete served.slowFiles['fountain.wasm'];
      await page.evaluate('document.getElementById("retry").click()');
      await waitForFrames(page, 1);
      assert.equal(await page.evaluate('document.getElementById("status").textContent'), 'Running.');
      assert.equal(await page.evaluate('"exitStatus" in document.body.dataset'), false);
    } finally {
      await page.close();
      if (isFirefox) await page.resize(1280, 900);
      await served.close();
    }
  });
});

describe('the page as an app', { skip: isWithoutWebGL && 'the same for either drawing' }, () => {
  const kIcons = join(here, '../../packaging/icons');
  const kPhoneIcons = join(here, '../../web/icons');
  const iconFiles = (folder) => readdirSync(folder).filter((file) => file.endsWith('.png')).sort();
  const loadIcon = (folder, file) => Image.fromPng(readFileSync(join(folder, file)));

  // An icon's light, premultiplied by its opacity, averaged over a grid of side × side cells.
  function coarse(icon, side) {
    const cell = icon.width / side;
    const sums = new Float64Array(side * side);
    for (let y = 0; y < icon.height; ++y) {
      for (let x = 0; x < icon.width; ++x) {
        const light = (icon.at(x, y) & 0xff) * icon.alphaAt(x, y) / 255;
        sums[Math.floor(y / cell) * side + Math.floor(x / cell)] += light / (cell * cell);
      }
    }
    return sums;
  }

  // The box holding an icon's lit pixels (half white or more, opacity counted): [x0, y0, x1, y1].
  function litBox(icon) {
    const box = [icon.width, icon.height, -1, -1];
    for (let y = 0; y < icon.height; ++y) {
      for (let x = 0; x < icon.width; ++x) {
        if ((icon.at(x, y) & 0xff) * icon.alphaAt(x, y) / 255 < 128) continue;
        box[0] = Math.min(box[0], x);
        box[1] = Math.min(box[1], y);
        box[2] = Math.max(box[2], x);
        box[3] = Math.max(box[3], y);
      }
    }
    return box;
  }

  test('can be installed: its manifest names the fountain, full screen on black, with the desktop\'s icons and a phone\'s', async (t) => {
    const page = await openFountain(t);
    const { type, manifest } = await page.evaluate(`(async () => {
      const response = await fetch(document.querySelector('link[rel="manifest"]').href);
      return { type: response.headers.get('Content-Type'), manifest: await response.json() };
    })()`);
    assert.equal(type, 'application/manifest+json');
    const { name, short_name: shortName, display, background_color: background, theme_color: theme, icons } = manifest;
    assert.deepEqual({ name, shortName, display, background, theme },
      { name: 'fountain', shortName: 'fountain', display: 'fullscreen', background: '#000000', theme: '#000000' });
    // Each of the desktop's icons and the phones', the same image, at the size its name gives;
    // the one drawn for a phone's mask says so.
    const desktop = iconFiles(kIcons).filter((file) => /^fountain-\d+\.png$/.test(file));
    const phone = iconFiles(kPhoneIcons);
    assert.deepEqual(icons.map(({ src }) => src).sort(), [...desktop, ...phone].map((file) => `icons/${file}`).sort());
    for (const { src, sizes, type: iconType, purpose } of icons) {
      const file = src.slice('icons/'.length);
      const size = /-(\d+)\.png$/.exec(src)[1];
      assert.deepEqual([sizes, iconType, purpose ?? 'any'],
        [`${size}x${size}`, 'image/png', /-maskable-/.test(src) ? 'maskable' : 'any'], src);
      const served = await page.evaluate(`fetch(${JSON.stringify(src)}).then((r) => r.arrayBuffer())
        .then((bytes) => { let text = ''; for (const byte of new Uint8Array(bytes)) text += String.fromCharCode(byte); return btoa(text); })`);
      const source = join(desktop.includes(file) ? kIcons : kPhoneIcons, file);
      assert.ok(Buffer.from(served, 'base64').equals(readFileSync(source)), `${src}: the image in ${source}`);
      const image = loadIcon(desktop.includes(file) ? kIcons : kPhoneIcons, file);
      assert.deepEqual([image.width, image.height], [Number(size), Number(size)], `${src}: its size`);
    }
    // What a phone asks for: 192 and 512 for any use, and one its mask may cut.
    assert.deepEqual(icons.filter(({ purpose }) => (purpose ?? 'any') === 'any').map(({ sizes }) => sizes)
      .filter((sizes) => ['192x192', '512x512'].includes(sizes)).sort(), ['192x192', '512x512']);
    assert.ok(icons.some(({ purpose, sizes }) => purpose === 'maskable' && Number.parseInt(sizes, 10) >= 512),
      'a maskable icon of 512 or more');
    if (!isFirefox) {
      // What Chromium makes of it for installing.
      const { url, errors } = await page.send('Page.getAppManifest');
      assert.match(url, /\/manifest\.webmanifest$/);
      assert.deepEqual(errors, []);
    }
  });

  test('gives phones the desktop\'s drawing: larger, and inside the safe zone of a maskable icon', { skip: isFirefox && 'the files are the same for every browser' }, () => {
    // The desktop's largest icon, averaged over a grid, against the phones' of any use.
    const kGrid = 32;
    const desktop = coarse(loadIcon(kIcons, 'fountain-256.png'), kGrid);
    for (const file of iconFiles(kPhoneIcons).filter((name) => !/-maskable-/.test(name))) {
      const phone = coarse(loadIcon(kPhoneIcons, file), kGrid);
      const differences = desktop.map((light, k) => Math.abs(light - phone[k]));
      const mean = differences.reduce((sum, value) => sum + value, 0) / differences.length;
      assert.ok(mean < 1 && Math.max(...differences) < 8,
        `${file}: ${mean.toFixed(2)} from the desktop's on average, at most ${Math.max(...differences).toFixed(1)}`);
    }
    for (const file of iconFiles(kPhoneIcons).filter((name) => /-maskable-/.test(name))) {
      const icon = loadIcon(kPhoneIcons, file);
      const { width: size } = icon;
      // Opaque to its edges, black behind the discs, and every lit pixel (any light) inside the
      // circle of 40 % of the side about the middle, which every phone's mask keeps.
      const outside = [];
      let transparent = 0;
      for (let y = 0; y < size; ++y) {
        for (let x = 0; x < size; ++x) {
          if (icon.alphaAt(x, y) !== 255) ++transparent;
          const isLit = icon.at(x, y) !== 0x000000;
          if (isLit && Math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2) > 0.4 * size) outside.push(`(${x}, ${y})`);
        }
      }
      assert.equal(transparent, 0, `${file}: pixels not opaque`);
      assert.deepEqual(outside.slice(0, 10), [], `${file}: lit outside the safe zone`);
      // The same drawing as the desktop's, only smaller: their lit boxes of the same shape, and
      // the desktop's lit pixels lit in the maskable one, where one's box maps onto the other's.
      const reference = loadIcon(kIcons, 'fountain-256.png');
      const [a, m] = [litBox(reference), litBox(icon)];
      const scale = (m[2] - m[0]) / (a[2] - a[0]);
      assert.ok(Math.abs((m[3] - m[1]) / (a[3] - a[1]) - scale) < 0.02, `${file}: lit box ${m} against ${a}`);
      let agree = 0;
      let all = 0;
      for (let y = a[1]; y <= a[3]; ++y) {
        for (let x = a[0]; x <= a[2]; ++x) {
          const isLit = (image, px, py) => (image.at(px, py) & 0xff) * image.alphaAt(px, py) / 255 >= 128;
          const [mx, my] = [Math.round(m[0] + (x - a[0]) * scale), Math.round(m[1] + (y - a[1]) * scale)];
          agree += isLit(reference, x, y) === isLit(icon, mx, my) ? 1 : 0;
          ++all;
        }
      }
      assert.ok(agree / all > 0.97, `${file}: ${agree} of ${all} pixels agree with the desktop's drawing`);
    }
  });

  test('starts without a network once visited, or with one that never answers, and takes a new build at the next visit', async () => {
    const served = await servePageCopy(pageFolder);
    const page = await browser.newPage();
    // The page's files: all the folder holds but its worker, as the visitor's browser keeps them.
    const filesOf = (folder, under = '') => readdirSync(join(folder, under), { withFileTypes: true })
      .flatMap((entry) => entry.isDirectory() ? filesOf(folder, `${under}${entry.name}/`) : [`/${under}${entry.name}`]);
    const keptFiles = (build) => page.evaluate(`(async () => {
      const registration = await navigator.serviceWorker.ready;
      // Until the worker of this build has taken over the page and, done activating, has
      // dropped the copies of any other: looked at again whenever a worker of the page's
      // changes its state. One that never gets there has failed its build.
      let names = [];
      await new Promise((resolve, reject) => {
        let looking = Promise.resolve();
        const look = () => {
          looking = looking.then(async () => {
            names = await caches.keys();
            if (navigator.serviceWorker.controller && registration.active?.state === 'activated' &&
                names.join() === 'fountain-${build}') resolve();
          });
        };
        const watch = (worker) => worker?.addEventListener('statechange', look);
        [registration.installing, registration.waiting, registration.active].forEach(watch);
        registration.addEventListener('updatefound', () => watch(registration.installing));
        navigator.serviceWorker.addEventListener('controllerchange', look);
        look();
        setTimeout(() => reject(new Error("the page's copies: " + names)), 60000);
      });
      const kept = await (await caches.open('fountain-${build}')).keys();
      return kept.map((request) => new URL(request.url).pathname).sort();
    })()`);
    const startsOnItsOwn = async (build) => {
      // A network that never answers would hold the page's load for minutes: the kept copy
      // answers well before a page is taken for stalled.
      let guard = 0;
      const stalled = new Promise((resolve, reject) => {
        guard = setTimeout(() => reject(new Error(`the page not loaded within ${kStallMillis} ms`)), kStallMillis);
      });
      try {
        await Promise.race([page.open(addressOf(served)), stalled]);
      } finally {
        clearTimeout(guard);
      }
      await waitForFrames(page, 1);
      assert.equal(await page.evaluate('document.getElementById("status").textContent'), 'Running.');
      assert.equal(await page.evaluate('document.documentElement.dataset.build ?? null'), build);
    };
    try {
      await page.open(addressOf(served));
      await waitForFrames(page, 1);
      assert.deepEqual(await keptFiles(served.build),
        filesOf(served.folder).filter((file) => file !== '/service-worker.js').sort());
      // No network: the kept copy starts the fountain.
      await served.stop();
      await startsOnItsOwn(null);
      // A network that takes the connection and never answers: the kept copy again, after a
      // short wait.
      await served.hang();
      await startsOnItsOwn(null);

      // A new build on the server: the next visit shows it, and it is what is kept from then on.
      const index = join(served.folder, 'index.html');
      writeFileSync(index, readFileSync(index, 'utf8').replace('<html lang="en">', '<html lang="en" data-build="2">'));
      const build = versionServiceWorker(served.folder);
      await served.restart();
      await startsOnItsOwn('2');
      assert.ok((await keptFiles(build)).includes('/index.html'));
      await served.stop();
      await startsOnItsOwn('2');
      await served.hang();
      await startsOnItsOwn('2');
      const messages = await page.consoleMessages();
      assert.deepEqual(messages, [], 'a quiet console');
    } finally {
      await page.close();
      await served.close();
    }
  });
});

describe('a page that cannot run', () => {
  // What a broken server answers for a file: its own error page, or its index page for every
  // address it has no file for.
  const kServerError = { status: 500, type: 'text/html', body: '<!DOCTYPE html><title>500 Internal Server Error</title>' };
  const kIndexPage = { status: 200, type: 'text/html', body: 'index.html' };
  const kTryAgain = /^Try again in a moment; if it keeps happening, let whoever runs the site know\.$/;
  const kWasm = readFileSync(join(pageFolder, 'fountain.wasm'));
  const kCases = [
    { name: 'its WebAssembly file missing from the server', without: ['fountain.wasm'],
      reason: /a part of this page is missing from the site\.$/, advice: kTryAgain,
      logged: /^fountain: fountain\.wasm: the server has no such file \(404 Not Found\)/ },
    { name: 'its program missing from the server', without: ['fountain.js'],
      reason: /a part of this page is missing from the site\.$/, advice: kTryAgain,
      logged: /^fountain: fountain\.js: the server has no such file \(404 Not Found\)/ },
    { name: 'a server error for its WebAssembly file', answers: { 'fountain.wasm': kServerError },
      reason: /the site had a problem sending it\.$/, advice: kTryAgain,
      logged: /^fountain: fountain\.wasm: the server answered 500 Internal Server Error\.$/ },
    { name: 'a server error for its program', answers: { 'fountain.js': kServerError },
      reason: /the site had a problem sending it\.$/, advice: kTryAgain,
      logged: /^fountain: fountain\.js: the server answered 500 Internal Server Error\.$/ },
    { name: 'an HTML page for its WebAssembly file', answers: { 'fountain.wasm': kIndexPage },
      reason: /the site sent something else in place of the fountain\.$/, advice: kTryAgain,
      logged: /^fountain: fountain\.wasm: the server answered with an HTML page \(text\/html\) in its place/ },
    { name: 'an HTML page for its program', answers: { 'fountain.js': kIndexPage },
      reason: /the site sent something else in place of the fountain\.$/, advice: kTryAgain,
      logged: /^fountain: fountain\.js: the server answered with an HTML page \(text\/html\) in its place/ },
    { name: 'its program cut short', answers: { 'fountain.js': { status: 200, type: 'text/javascript', body: 'var Module = (function() {' } },
      reason: /the fountain arrived damaged\.$/, advice: kTryAgain,
      logged: /^fountain: fountain\.js: it is not the program, or not all of it: .*SyntaxError/ },
    // Code that does not compile: the page's own line on the console, no abort of the runtime's.
    ...[['changed past its header', kWasm.map((byte, at) => (at >= 8 && at < 40 ? 0xff : byte))],
      ['cut short', kWasm.subarray(0, kWasm.length >> 1)],
      ['nothing but a header and a broken section', Buffer.from('\0asm\x01\0\0\0\x01\xff\xff')],
    ].map(([how, body]) => ({
      name: `its WebAssembly file ${how}`, answers: { 'fountain.wasm': { status: 200, type: 'application/wasm', body } },
      reason: /the fountain arrived damaged\.$/, advice: kTryAgain,
      logged: /^fountain: fountain\.wasm: it is not whole, or was changed on the way: it does not compile \(CompileError/ })),
    { name: 'WebAssembly turned off in the browser', browserOptions: kNoWebAssembly,
      reason: /does not run WebAssembly/,
      advice: isFirefox ? /javascript\.options\.wasm.*about:config/ : /chrome:\/\/settings\/content\/v8/ },
    { name: 'no way to draw on the canvas', refuseDrawing: true,
      reason: /neither WebGL nor a 2-D canvas/,
      advice: isFirefox ? /webgl\.disabled.*about:config/ : /chrome:\/\/settings\/system/,
      logged: /neither WebGL nor a 2-D canvas/ },
  ];
  // The browser's own line about a request that failed, which the page cannot keep off the
  // console: Chromium's for an error status, Firefox's for a script it would not run.
  const isAboutTheRequest = (message) =>
    /Failed to load resource: the server responded with a status of|Loading failed for the <script>/.test(message.text);
  for (const { name, without = [], answers = {}, refuseDrawing, browserOptions, reason, advice, logged } of kCases) {
    const isMendable = without.length > 0 || Object.keys(answers).length > 0;
    test(`says why in plain words and what to do, in view in a window of 1024 × 768, with status 1: ${name}`, async () => {
      const served = await servePageCopy(pageFolder, { without, refuseDrawing, answers });
      const faultyBrowser = browserOptions ? await launchBrowser(browserOptions) : browser;
      const page = await faultyBrowser.newPage();
      let shown;
      let messages;
      try {
        await page.resize(1024, 768);
        await page.open(served.url);
        shown = await page.evaluate(kStopped);
        messages = await page.consoleMessages();
        assert.equal(shown.exitStatus, '1');
        assert.match(shown.status, /^The fountain has stopped on a fault: /);
        assert.match(shown.status, reason);
        assert.match(shown.advice, advice);
        // The visitor's words: no file names, no error's own text, no status codes, no build.
        assert.doesNotMatch(`${shown.status} ${shown.advice}`,
          /fountain\.(wasm|js)|Error|Unexpected|magic|\b[45]\d\d\b|HTML|scripts\/|build-web/);
        assert.deepEqual(shown.inView, isMendable ? ['status', 'advice', 'retry'] : ['status', 'advice'],
          'the reason, the advice and a retry where one may help, in view');
        assert.equal(shown.isKeyHintShown, false, 'no key hint for a program that has stopped');
        // The technical reason, on the console for whoever hosts the page, and at most the
        // browser's line about the request.
        const own = messages.filter((message) => !isAboutTheRequest(message));
        if (logged) {
          // One line, the page's: nothing of the runtime's own (no "Aborted(...)"), no error
          // left uncaught.
          assert.equal(own.length, 1, `one line on the console: ${JSON.stringify(own)}`);
          assert.match(own[0].text, /^fountain: /);
          assert.match(own[0].text, logged);
        } else {
          assert.deepEqual(own, [], 'a quiet console');
        }
        assert.ok(messages.length - own.length <= 1, JSON.stringify(messages));
        if (isMendable) {
          // The server mended, the retry runs the fountain.
          for (const file of without) copyFileSync(join(pageFolder, file), join(served.folder, file));
          for (const file of Object.keys(answers)) delete served.answers[file];
          await page.evaluate('document.getElementById("retry").click()');
          await waitForFrames(page, 1);
          assert.equal(await page.evaluate('document.getElementById("status").textContent'), 'Running.');
        }
      } finally {
        await page.close();
        if (isFirefox && faultyBrowser === browser) await page.resize(1280, 900);
        if (faultyBrowser !== browser) await faultyBrowser.close();
        await served.close();
      }
    });
  }

  // The page's own sentences in the messages that are shown, each whether it is wholly in view.
  const kShownMessages = `[...document.querySelectorAll('#messages p')]
    .filter((element) => element.getClientRects().length > 0 && element.textContent !== '')
    .map((element) => {
      const box = element.getBoundingClientRect();
      return [element.textContent, box.top >= 0 && box.bottom <= innerHeight && box.left >= 0 && box.right <= innerWidth];
    })`;

  test('says in plain words that it needs JavaScript, where the browser runs none', async () => {
    // Firefox's setting, as a user turns it off; Chromium's, as its site settings do.
    const noScript = isFirefox ? await launchBrowser({ preferences: { 'javascript.enabled': false } }) : browser;
    const page = await noScript.newPage();
    try {
      if (!isFirefox) await page.send('Emulation.setScriptExecutionDisabled', { value: true });
      await page.resize(1024, 768);
      await page.open(server.url);
      const shown = await page.evaluate(kShownMessages);
      // That sentence alone: no "Starting the fountain…" for ever, no keys that do nothing.
      assert.equal(shown.length, 1, JSON.stringify(shown));
      const [[text, isInView]] = shown;
      assert.match(text, /^The fountain cannot run: it needs JavaScript, which this browser is not running for this page\. Turn JavaScript on/);
      assert.ok(isInView, 'in view');
      assert.deepEqual(await page.consoleMessages(), [], 'a quiet console');
    } finally {
      await page.close();
      if (noScript !== browser) await noScript.close();
      else if (isFirefox) await page.resize(1280, 900);
    }
  });

  test('says in plain words that it must come from a web server, opened as a file', async () => {
    const page = await browser.newPage();
    try {
      await page.resize(1024, 768);
      await page.open(pathToFileURL(join(server.folder, 'index.html')).href);
      const shown = await page.evaluate(kStopped);
      assert.equal(shown.exitStatus, '1');
      assert.match(shown.status, /^The fountain has stopped on a fault: the page was opened as a file, and the fountain runs only in a page a web server sends\.$/);
      assert.match(shown.advice, /^Open the page at its web address \(one beginning with http:\/\/ or https:\/\/\)/);
      // Not the network's fault, nor the visitor's to mend there.
      assert.doesNotMatch(`${shown.status} ${shown.advice}`, /network|download|connection|scripts\//i);
      assert.deepEqual(shown.inView, ['status', 'advice']);
      // The page's one line, and the browser's own about the manifest it would not read from
      // a file either (Chromium's refusal, and its line about the failed request).
      const isAboutTheManifest = (message) =>
        /Access to manifest at 'file:.*blocked by CORS policy|^network: Failed to load resource: net::ERR_FAILED$/.test(message.text);
      const messages = await page.consoleMessages();
      const own = messages.filter((message) => !isAboutTheManifest(message));
      assert.equal(own.length, 1, JSON.stringify(messages));
      assert.match(own[0].text, /^fountain: opened as a file \(file:.*scripts\/serve-web\.sh/);
      assert.ok(messages.length - own.length <= 2, JSON.stringify(messages));
    } finally {
      await page.close();
      if (isFirefox) await page.resize(1280, 900);
    }
  });
});
