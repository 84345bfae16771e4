// Takes the README's picture of the web page: node tools/screenshot-web.mjs PAGE_FOLDER OUT.png
// The page's canvas in headless Chromium, once the count has levelled off.
import { writeFileSync } from 'node:fs';

import { Browser } from '../tests/web/browser.mjs';
import { servePage } from '../web/serve.mjs';

const [folder, out] = process.argv.slice(2);
const server = await servePage(folder);
const browser = await Browser.launch({ windowWidth: 1328, windowHeight: 840 });
const page = await browser.newPage();
await page.open(server.url);
await new Promise((resolve) => setTimeout(resolve, 9000));
const box = await page.evaluate(`(() => {
  const box = document.getElementById('canvas').getBoundingClientRect();
  return { x: box.x, y: box.y, width: box.width, height: box.height };
})()`);
writeFileSync(out, await page.screenshot(box));
await browser.close();
await server.close();
