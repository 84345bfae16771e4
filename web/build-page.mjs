// Finishes a built page folder (index.html, page.js, page.css, fountain.js and fountain.wasm
// beside each other) for the web: the style put inside index.html, so that the first paint has
// it without waiting for a second file, and allowed there by the page's content security
// policy; the desktop's icons and the phones', and the web app manifest naming them; and the
// service worker, listing the folder's files and versioned by a hash of them all, so that a new
// build replaces what a browser keeps. Run once the program is linked (kit/web/CMakeLists.txt):
// node web/build-page.mjs FOLDER
import { createHash } from 'node:crypto';
import { existsSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join, relative, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const kIcons = join(here, '../packaging/icons');
const kWebIcons = join(here, 'icons');
export const kServiceWorker = 'service-worker.js';

// The folder's index.html, made from web/index.html with its link to page.css replaced by the
// style itself (web/page.css), and the style's hash in the policy's style-src (a policy without
// it would refuse the style); page.css goes. From the sources every time, so that a change to
// either shows in the next build.
export function inlineStyle(folder) {
  const html = readFileSync(join(here, 'index.html'), 'utf8');
  const link = '<link rel="stylesheet" href="page.css">';
  if (!html.includes(link)) throw new Error('web/index.html has no link to page.css');
  // The hash is of the element's text, from the end of its start tag.
  const style = `\n${readFileSync(join(here, 'page.css'), 'utf8')}`;
  const hash = createHash('sha256').update(style, 'utf8').digest('base64');
  const policy = /(style-src [^;"]*)/;
  if (!policy.test(html)) throw new Error('web/index.html has no style-src in its policy');
  writeIfChanged(join(folder, 'index.html'), html.replace(link, () => `<style>${style}</style>`)
    .replace(policy, (source) => `${source} 'sha256-${hash}'`));
  rmSync(join(folder, 'page.css'), { force: true });
}

// Leaves a file that has the content already as it is, time stamp and all.
function writeIfChanged(file, content) {
  if (existsSync(file) && readFileSync(file).equals(Buffer.from(content))) return;
  writeFileSync(file, content);
}

// A PNG's width and height, from its header.
function pngSize(bytes) {
  if (bytes.toString('latin1', 1, 4) !== 'PNG') throw new Error('not a PNG');
  return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

// The icons in icons/, and the manifest naming each with its size: the desktop's, and the
// phones' own (tools/make_icon.py draws them all), among them one for the masks phones cut an
// icon to, which says so.
export function addManifest(folder) {
  mkdirSync(join(folder, 'icons'), { recursive: true });
  const icons = [kIcons, kWebIcons].flatMap((source) => readdirSync(source)
    .filter((name) => name.endsWith('.png')).sort().map((name) => {
      const bytes = readFileSync(join(source, name));
      writeIfChanged(join(folder, 'icons', name), bytes);
      const [width, height] = pngSize(bytes);
      const icon = { src: `icons/${name}`, sizes: `${width}x${height}`, type: 'image/png' };
      return /-maskable-/.test(name) ? { ...icon, purpose: 'maskable' } : icon;
    }));
  const manifest = JSON.parse(readFileSync(join(here, 'manifest.webmanifest'), 'utf8'));
  writeIfChanged(join(folder, 'manifest.webmanifest'), JSON.stringify({ ...manifest, icons }, null, 2) + '\n');
}

function filesOf(folder, under = folder) {
  return readdirSync(under, { withFileTypes: true }).flatMap((entry) => entry.isDirectory()
    ? filesOf(folder, join(under, entry.name))
    : [relative(folder, join(under, entry.name)).split(sep).join('/')]);
}

// Writes the folder's service worker from `source` (the one it has unless given), with the
// names of every other file in the folder and a hash of them all; returns the hash.
export function versionServiceWorker(folder, source = join(folder, kServiceWorker)) {
  const worker = join(folder, kServiceWorker);
  const files = filesOf(folder).filter((name) => name !== kServiceWorker).sort();
  const hash = createHash('sha256');
  for (const name of files) hash.update(`${name}\0`).update(readFileSync(join(folder, name))).update('\0');
  const build = hash.digest('hex').slice(0, 16);
  const text = readFileSync(source, 'utf8')
    .replace(/^const kBuild = .*;$/m, () => `const kBuild = '${build}';`)
    .replace(/^const kFiles = .*;$/m, () => `const kFiles = ${JSON.stringify(files)};`);
  writeIfChanged(worker, text);
  return build;
}

export function buildPage(folder) {
  inlineStyle(folder);
  addManifest(folder);
  // From the source every time, which may have changed.
  return versionServiceWorker(folder, join(here, kServiceWorker));
}

if (process.argv[1] && fileURLToPath(import.meta.url) === resolve(process.argv[1])) {
  const [folder] = process.argv.slice(2);
  if (!folder) {
    console.error('usage: node web/build-page.mjs FOLDER');
    process.exit(2);
  }
  buildPage(folder);
}
