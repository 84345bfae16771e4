// Chromium driven over the DevTools protocol through its debugging pipe (file descriptors 3
// and 4), so the tests need nothing but Node and Debian's chromium: no WebSocket client, no
// browser download. Headless unless given an X display.
import { spawn } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { Image } from './image.mjs';

export const chromiumPath = process.env.CHROMIUM ?? '/usr/bin/chromium';

// None of Chromium's calls home, which this machine's closed network would refuse, noisily; a
// first start like any other.
const kFlags = [
  '--no-sandbox', '--remote-debugging-pipe',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--disable-default-apps', '--disable-extensions', '--disable-quic', '--no-first-run',
  '--no-default-browser-check', '--metrics-recording-only', '--mute-audio',
  '--force-device-scale-factor=1',
];

// Headless, WebGL in software: ANGLE on SwiftShader.
const kSoftwareWebGL = ['--enable-unsafe-swiftshader', '--use-angle=swiftshader'];

export class Browser {
  // `flags` go to Chromium beside the tests' own. With a `display`, Chromium runs there as a
  // user's would, with its own choice of GL, so without the software WebGL flags; without
  // `isSoftwareWebGLAllowed`, headless Chromium falls back to it by itself, and says so.
  static async launch({ windowWidth = 1280, windowHeight = 900, flags = [], display, isSoftwareWebGLAllowed = true } = {}) {
    const profile = mkdtempSync(join(tmpdir(), 'fountain-chromium-'));
    const mode = display ? [] : ['--headless', ...(isSoftwareWebGLAllowed ? kSoftwareWebGL : [])];
    const child = spawn(chromiumPath,
      [...kFlags, ...mode, ...flags, `--user-data-dir=${profile}`,
        `--window-size=${windowWidth},${windowHeight}`, '--window-position=0,0', 'about:blank'],
      {
        stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'],
        env: display ? { ...process.env, DISPLAY: display } : process.env,
      });
    const browser = new Browser(child, profile);
    await browser.send('Target.setDiscoverTargets', { discover: true });
    return browser;
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = [];
    this.stderr = '';
    child.stderr.on('data', (chunk) => { this.stderr += chunk; });
    let buffered = '';
    child.stdio[4].on('data', (chunk) => {
      buffered += chunk.toString('utf8');
      let end;
      while ((end = buffered.indexOf('\0')) >= 0) {
        this.receive(JSON.parse(buffered.slice(0, end)));
        buffered = buffered.slice(end + 1);
      }
    });
    this.exited = new Promise((resolve) => child.on('exit', resolve));
  }

  receive(message) {
    if (message.id !== undefined) {
      const { resolve, reject, method } = this.pending.get(message.id);
      this.pending.delete(message.id);
      if (message.error) reject(new Error(`${method}: ${message.error.message}`));
      else resolve(message.result);
      return;
    }
    for (const listener of this.listeners) listener(message);
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject, method });
      this.child.stdio[3].write(JSON.stringify(message) + '\0');
    });
  }

  // Calls `listener(params, sessionId)` for every event named `method`.
  on(method, listener) {
    this.listeners.push((message) => {
      if (message.method === method) listener(message.params, message.sessionId);
    });
  }

  async newPage() {
    const { targetId } = await this.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
    return new Page(this, sessionId, targetId);
  }

  // The process ids of Chromium and every process it started.
  processIds() { return processTree(this.child.pid); }

  // Closes the browser and waits for every process of it to be gone before its profile goes:
  // a helper process still writing there would leave the folder half removed.
  async close() {
    const processes = this.processIds();
    const timer = setTimeout(() => this.child.kill('SIGKILL'), 5000);
    await this.send('Browser.close').catch(() => this.child.kill('SIGTERM'));
    await this.exited;
    clearTimeout(timer);
    while (processes.some(isRunning)) {
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
    rmSync(this.profile, { recursive: true, force: true });
  }
}

// The process ids of `root` and of every process it started, and they started.
export function processTree(root) {
  const all = new Set([root]);
  let grew = true;
  while (grew) {
    grew = false;
    for (const name of readdirProc()) {
      const parent = parentOf(name);
      if (parent !== null && all.has(parent) && !all.has(Number(name))) {
        all.add(Number(name));
        grew = true;
      }
    }
  }
  return [...all];
}

function readdirProc() {
  try {
    return readdirSync('/proc').filter((name) => /^\d+$/.test(name));
  } catch {
    return [];
  }
}

// Whether `pid` still runs: a zombie has finished, whoever is left to reap it.
export function isRunning(pid) {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
    return stat.slice(stat.lastIndexOf(')') + 2).split(' ')[0] !== 'Z';
  } catch {
    return false;
  }
}

function parentOf(pid) {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
    return Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
  } catch {
    return null;  // gone meanwhile
  }
}

// CPU seconds (user and system) of the processes `pids` so far; those gone count nothing.
export function cpuSeconds(pids) {
  const ticksPerSecond = 100;
  let ticks = 0;
  for (const pid of pids) {
    try {
      const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      ticks += Number(fields[11]) + Number(fields[12]);
    } catch {
      // gone meanwhile
    }
  }
  return ticks / ticksPerSecond;
}

export class Page {
  constructor(browser, sessionId, targetId) {
    this.browser = browser;
    this.sessionId = sessionId;
    this.targetId = targetId;
    // What the page said on its console, and every exception it left uncaught.
    this.console = [];
    browser.on('Runtime.consoleAPICalled', (params, session) => {
      if (session !== sessionId) return;
      const text = params.args.map((arg) => arg.value ?? arg.description ?? '').join(' ');
      this.console.push({ level: params.type, text });
    });
    browser.on('Runtime.exceptionThrown', (params, session) => {
      if (session !== sessionId) return;
      const details = params.exceptionDetails;
      this.console.push({ level: 'exception', text: details.exception?.description ?? details.text });
    });
    browser.on('Log.entryAdded', (params, session) => {
      if (session !== sessionId) return;
      this.console.push({ level: params.entry.level, text: `${params.entry.source}: ${params.entry.text}` });
    });
  }

  send(method, params = {}) { return this.browser.send(method, params, this.sessionId); }

  async open(url, { beforeLoad = '' } = {}) {
    await Promise.all(['Page.enable', 'Runtime.enable', 'Log.enable'].map((m) => this.send(m)));
    if (beforeLoad) await this.send('Page.addScriptToEvaluateOnNewDocument', { source: beforeLoad });
    const loaded = new Promise((resolve) => {
      this.browser.on('Page.loadEventFired', (params, session) => {
        if (session === this.sessionId) resolve();
      });
    });
    // In front, as a user's tab is: a tab behind others gets its animation frames throttled
    // and may not go full screen.
    await this.send('Page.bringToFront');
    await this.send('Page.navigate', { url });
    await loaded;
  }

  // The value of a JavaScript expression in the page, promises awaited.
  async evaluate(expression) {
    const { result, exceptionDetails } = await this.send('Runtime.evaluate', {
      expression, awaitPromise: true, returnByValue: true,
    });
    if (exceptionDetails) {
      throw new Error(`${expression}: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
    }
    return result.value;
  }

  // A key pressed and released as the user would: trusted events, a user gesture.
  async press(key, { code = key, text = key.length === 1 ? key : '', modifiers = 0, keyCode = 0 } = {}) {
    const common = { key, code, modifiers, windowsVirtualKeyCode: keyCode };
    await this.send('Input.dispatchKeyEvent', { type: text ? 'keyDown' : 'rawKeyDown', text, ...common });
    await this.send('Input.dispatchKeyEvent', { type: 'keyUp', ...common });
  }

  // A key held down long enough for the system to repeat it `repeats` times, then released.
  async hold(key, repeats, { code = key, text = key.length === 1 ? key : '', keyCode = 0 } = {}) {
    const common = { key, code, windowsVirtualKeyCode: keyCode };
    const down = { type: text ? 'keyDown' : 'rawKeyDown', text, ...common };
    await this.send('Input.dispatchKeyEvent', down);
    for (let i = 0; i < repeats; ++i) {
      await this.send('Input.dispatchKeyEvent', { ...down, autoRepeat: true });
    }
    await this.send('Input.dispatchKeyEvent', { type: 'keyUp', ...common });
  }

  // The page's area width × height CSS pixels, at `scale` device pixels per CSS pixel; `phone`
  // makes it a phone's, with a touch screen and no mouse (set before the page opens, for the
  // page to see it from the start).
  async resize(width, height, { scale = 1, phone = false } = {}) {
    await this.send('Emulation.setDeviceMetricsOverride',
      { width, height, deviceScaleFactor: scale, mobile: phone });
    if (phone) await this.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  }

  // A finger's tap at (x, y) CSS pixels: trusted touch events, a user gesture.
  async tap(x, y) {
    await this.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
    await this.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }

  // What the browser shows of the canvas, at its place in the page.
  async screenshotOfCanvas() {
    const box = await this.evaluate(`(() => {
      const box = document.getElementById('canvas').getBoundingClientRect();
      return { x: box.x, y: box.y, width: box.width, height: box.height };
    })()`);
    return Image.fromPng(await this.screenshot(box));
  }

  // What the page said on its console, and every exception it left uncaught.
  async consoleMessages() { return this.console; }

  // The page's accessibility tree as Chromium gives it to a screen reader: each node that is
  // not ignored, with its role, name, description, its live region's politeness, and the roles
  // of the nodes it is inside. `until` is for Firefox's, which arrives in its own time.
  async accessibilityTree() {
    const { nodes } = await this.send('Accessibility.getFullAXTree');
    const byId = new Map(nodes.map((node) => [node.nodeId, node]));
    const property = (node, name) => node.properties?.find((p) => p.name === name)?.value.value ?? '';
    return nodes.filter((node) => !node.ignored).map((node) => {
      const inside = [];
      for (let up = byId.get(node.parentId); up; up = byId.get(up.parentId)) inside.push(up.role?.value);
      return {
        role: node.role?.value, name: node.name?.value ?? '', description: node.description?.value ?? '',
        live: property(node, 'live'), inside,
      };
    });
  }

  async close() { await this.browser.send('Target.closeTarget', { targetId: this.targetId }); }

  async screenshot(clip) {
    const { data } = await this.send('Page.captureScreenshot', {
      format: 'png', clip: { ...clip, scale: 1 }, captureBeyondViewport: false,
    });
    return Buffer.from(data, 'base64');
  }
}
