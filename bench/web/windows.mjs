// The page in windows of several sizes, each browser and each drawing path: where the canvas is
// shown, whether the overlay read back is inked exactly, and the frames a second.
// node bench/web/windows.mjs PAGE_FOLDER [SHOTS_FOLDER] (PAGE_FOLDER: build-web/page). Per
// browser (headless Chromium; Firefox on an Xvfb of its own) and path (WebGL, asked for with
// ?webgl; the kit's own, which the page chooses where WebGL is software), the page opens once
// and is resized to each window; after 3 s there, the frames it draws over 5 s are counted.
// With SHOTS_FOLDER, Chromium's whole page at 1024 × 768 and on the upright phone is saved
// there as page-1024x768.png and page-phone-390x844.png.
import { writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { Browser } from '../../tests/web/browser.mjs';
import { Firefox } from '../../tests/web/firefox.mjs';
import { loadFont, pixelsOfColor, readText, textInk } from '../../tests/web/glyphs.mjs';
import { Image } from '../../tests/web/image.mjs';
import { servePageCopy } from '../../tests/web/pages.mjs';
import { Xvfb } from '../../tests/web/xvfb.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const [pageFolder, shotsFolder] = process.argv.slice(2);
if (!pageFolder) {
  console.error('usage: node bench/web/windows.mjs PAGE_FOLDER [SHOTS_FOLDER]');
  process.exit(2);
}
const font = loadFont(join(here, '../../kit/ofBitmapFontData.cpp'));
const kOverlay = 0xff0080;
const kSettleMillis = 3000;
const kCountMillis = 5000;
const kWindows = [
  { width: 1280, height: 900 }, { width: 1024, height: 768 }, { width: 800, height: 600 },
  { width: 390, height: 844, phone: true }, { width: 844, height: 390, phone: true },
];
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Whether the overlay's two lines in `frame` (the probe's capture) are inked exactly, on a display
// of `ratio` device pixels per CSS pixel: at the canvas's scale, or at whole CSS pixels where
// that is larger (a phone).
function isOverlayExact(frame, ratio) {
  const band = Image.fromRgba(frame.bandWidth, frame.bandHeight, Buffer.from(frame.band, 'base64'));
  const scale = Math.max(frame.width / 1280, Math.floor(ratio));
  const rate = readText(font, band, kOverlay, 10, 20, scale);
  const count = readText(font, band, kOverlay, 10, 30, scale);
  const ink = new Set([...textInk(font, rate, 10, 20, scale), ...textInk(font, count, 10, 30, scale)]);
  const inked = pixelsOfColor(band, kOverlay);
  return /^FPS: \d+\.\d{7}$/.test(rate) && /^Particles: \d+$/.test(count) &&
    inked.size === ink.size && [...ink].every((pixel) => inked.has(pixel));
}

async function saveScreenshot(page, file) {
  const { data } = await page.send('Page.captureScreenshot', { format: 'png' });
  writeFileSync(join(shotsFolder, file), Buffer.from(data, 'base64'));
}

const server = await servePageCopy(pageFolder);
const xvfb = await Xvfb.start();
const launchers = {
  chromium: () => Browser.launch(),
  firefox: () => Firefox.launch({ display: xvfb.display }),
};
console.log('| window | browser | path | canvas shown (CSS px) | drawing buffer | overlay exact | frames a second |');
console.log('|---|---|---|---|---|---|---|');
for (const [name, launch] of Object.entries(launchers)) {
  for (const asksForWebGL of [true, false]) {
    const browser = await launch();
    const page = await browser.newPage();
    await page.open(asksForWebGL ? `${server.url}?webgl` : server.url);
    for (const { width: askedWidth, height, phone = false } of kWindows) {
      // Firefox keeps its window at least 500 CSS pixels wide.
      const width = name === 'firefox' ? Math.max(askedWidth, 500) : askedWidth;
      await page.resize(width, height, { scale: phone && name === 'chromium' ? 3 : 1, phone });
      await sleep(kSettleMillis);
      const from = await page.evaluate('fountainProbe.drawTimes.length');
      await sleep(kCountMillis);
      const times = (await page.evaluate('fountainProbe.drawTimes')).slice(from);
      const rate = 1000 * (times.length - 1) / (times[times.length - 1] - times[0]);
      const [type, shown, buffer] = await page.evaluate(`(() => {
        const box = canvas.getBoundingClientRect();
        return [fountainProbe.contexts[0].type, Math.round(box.width * 100) / 100 + ' × ' +
          Math.round(box.height * 100) / 100, canvas.width + ' × ' + canvas.height];
      })()`);
      const exact = isOverlayExact(await page.evaluate('fountainProbe.capture()'),
        await page.evaluate('devicePixelRatio'));
      const where = `${width} × ${height}${phone ? (name === 'chromium' ? ' phone, 3 px/CSS px' : ' (phone size)') : ''}`;
      console.log(`| ${where} | ${name} | ${type === '2d' ? "kit's own" : 'WebGL'} | ${shown} | ${buffer} | ` +
        `${exact ? 'yes' : 'NO'} | ${rate.toFixed(1)} |`);
      if (shotsFolder && name === 'chromium' && !asksForWebGL && width === 1024) {
        await saveScreenshot(page, 'page-1024x768.png');
      }
    }
    await page.close();
    if (shotsFolder && name === 'chromium' && !asksForWebGL) {
      // A phone from the start, as the page sees one when it loads (its hint for touch).
      const phonePage = await browser.newPage();
      await phonePage.resize(390, 844, { scale: 3, phone: true });
      await phonePage.open(server.url);
      await sleep(kSettleMillis + kCountMillis);
      await saveScreenshot(phonePage, 'page-phone-390x844.png');
      await phonePage.close();
    }
    await browser.close();
  }
}
await xvfb.stop();
await server.close();
