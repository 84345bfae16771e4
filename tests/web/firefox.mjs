// Firefox driven over Marionette, its own remote protocol (JSON messages, each prefixed with its
// length, over TCP), so the tests need nothing but Node and Debian's firefox-esr. Firefox offers
// WebGL only with a display, so it runs on an X server of the caller's. The pages it opens look
// to the tests as Chromium's do (browser.mjs): open, evaluate, press, screenshot, console.
import { spawn } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { connect } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { isRunning, processTree } from './browser.mjs';
import { Image } from './image.mjs';

export const firefoxPath = process.env.FIREFOX ?? '/usr/bin/firefox-esr';

// A first start like any other, none of Firefox's calls home (Marionette turns most off by
// itself), one CSS pixel per screen pixel, full screen at once with no notice over the page,
// and what pages write to their console also on standard output, where the tests read it
// (errors and warnings they read from the console service).
const kPreferences = {
  'marionette.port': 0,  // a free port, written to the profile's MarionetteActivePort
  'browser.shell.checkDefaultBrowser': false,
  'browser.startup.homepage_override.mstone': 'ignore',
  'browser.startup.page': 0,
  'browser.aboutwelcome.enabled': false,
  'datareporting.policy.dataSubmissionEnabled': false,
  'toolkit.telemetry.reportingpolicy.firstRun': false,
  'layout.css.devPixelsPerPx': '1.0',
  'full-screen-api.transition-duration.enter': '0 0',
  'full-screen-api.transition-duration.leave': '0 0',
  'full-screen-api.warning.timeout': 0,
  'devtools.console.stdout.content': true,
  'devtools.console.stdout.chrome': false,  // Firefox's own code's, not the page's
  'messaging-system.log': 'off',  // its experiments' loader, which writes there regardless
  // Firefox's built-in fixes for other sites: on start some versions (140) log each one they
  // register as a console message of their own, which would read as the page's.
  'extensions.webcompat.perform_injections': false,
  'extensions.webcompat.perform_ua_overrides': false,
  'extensions.webcompat.enable_shims': false,
  'browser.dom.window.dump.enabled': true,
};

// WebDriver's codes for the keys the tests press by name, and for the modifiers (Chromium's
// DevTools bits: 1 Alt, 2 Control, 4 Meta, 8 Shift).
const kKeys = { Escape: '\uE00C', ArrowRight: '\uE014', F1: '\uE031' };
const kModifiers = [[1, '\uE00A'], [2, '\uE009'], [4, '\uE03D'], [8, '\uE008']];
const kElement = 'element-6066-11e4-a52e-4f735466cecf';
// How long the accessibility tree may take to show what a test waits for: the page has long
// changed by then, and the tree is not following it.
const kAccessibilityMillis = 20000;

export class Firefox {
  // `preferences` go into the fresh profile beside the tests' own; `display` is the X server's;
  // the page's area is windowWidth × windowHeight CSS pixels.
  static async launch({ display, preferences = {}, windowWidth = 1280, windowHeight = 900 } = {}) {
    const profile = mkdtempSync(join(tmpdir(), 'fountain-firefox-'));
    const prefs = { ...kPreferences, ...preferences };
    writeFileSync(join(profile, 'user.js'), Object.entries(prefs)
      .map(([name, value]) => `user_pref(${JSON.stringify(name)}, ${JSON.stringify(value)});\n`).join(''));
    // System access: the tests read the console service, which only Firefox's own code may.
    const child = spawn(firefoxPath, ['--marionette', '-remote-allow-system-access', '--no-remote', '--new-instance',
      '--profile', profile, 'about:blank'], {
      stdio: ['ignore', 'pipe', 'pipe'],
      env: { ...process.env, DISPLAY: display, MOZ_CRASHREPORTER_DISABLE: '1' },
    });
    const firefox = new Firefox(child, profile);
    try {
      await firefox.startSession(windowWidth, windowHeight);
    } catch (error) {
      // Nothing left behind by a start that failed half way.
      firefox.socket?.destroy();
      child.kill('SIGKILL');
      await firefox.exited;
      rmSync(profile, { recursive: true, force: true });
      throw error;
    }
    return firefox;
  }

  // Connects over Marionette, starts its session and sizes the window.
  async startSession(windowWidth, windowHeight) {
    const port = await this.activePort();
    await this.connect(port);
    await this.send('WebDriver:NewSession', {});
    // The tests' scripts wait for the page's events as long as it goes on drawing: no timeout
    // of Marionette's own (30 s by default) in their way; a day stands for none, which this
    // Marionette does not take. The test runner's own timeout ends a browser that hangs.
    await this.send('WebDriver:SetTimeouts', { script: 86400000 });
    await this.resizePageArea(windowWidth, windowHeight);
    this.firstWindow = (await this.send('WebDriver:GetWindowHandle')).value;
  }

  // The page's area width × height CSS pixels: the window is larger by its frame and Firefox's
  // toolbars.
  async resizePageArea(width, height) {
    const { value: [frameWidth, frameHeight] } = await this.send('WebDriver:ExecuteScript',
      { script: 'return [outerWidth - innerWidth, outerHeight - innerHeight];', args: [] });
    await this.send('WebDriver:SetWindowRect',
      { x: 0, y: 0, width: width + frameWidth, height: height + frameHeight });
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.nextId = 1;
    this.pending = new Map();
    this.output = '';
    this.outputWaiters = [];
    this.stderr = '';
    child.stdout.on('data', (chunk) => {
      this.output += chunk;
      for (const waiter of [...this.outputWaiters]) waiter();
    });
    child.stderr.on('data', (chunk) => { this.stderr += chunk; });
    this.exited = new Promise((resolve) => child.on('exit', resolve));
    this.isExited = false;
    this.exited.then(() => { this.isExited = true; });
  }

  // The port Marionette listens on, once it does: Firefox writes it into the profile.
  async activePort() {
    const file = join(this.profile, 'MarionetteActivePort');
    while (!existsSync(file) || readFileSync(file, 'utf8').trim() === '') {
      if (this.isExited) throw new Error(`Firefox did not start:\n${this.stderr}`);
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    return Number(readFileSync(file, 'utf8').trim());
  }

  async connect(port) {
    this.socket = connect(port, '127.0.0.1');
    let buffered = Buffer.alloc(0);
    let greeted;
    const greeting = new Promise((resolve) => { greeted = resolve; });
    this.socket.on('data', (chunk) => {
      buffered = Buffer.concat([buffered, chunk]);
      for (;;) {
        const colon = buffered.indexOf(':');
        if (colon < 0) break;
        const length = Number(buffered.toString('latin1', 0, colon));
        if (buffered.length < colon + 1 + length) break;
        const message = JSON.parse(buffered.toString('utf8', colon + 1, colon + 1 + length));
        buffered = buffered.subarray(colon + 1 + length);
        if (Array.isArray(message)) this.receive(message);
        else greeted(message);
      }
    });
    this.socket.on('error', (error) => {
      for (const { reject } of this.pending.values()) reject(error);
      this.pending.clear();
    });
    const hello = await greeting;
    if (hello.marionetteProtocol !== 3) throw new Error(`Marionette protocol ${hello.marionetteProtocol}`);
  }

  receive([type, id, error, result]) {
    if (type !== 1 || !this.pending.has(id)) return;
    const { resolve, reject, command } = this.pending.get(id);
    this.pending.delete(id);
    if (error) reject(new Error(`${command}: ${error.error}: ${error.message}`));
    else resolve(result);
  }

  send(command, parameters = {}) {
    const id = this.nextId++;
    const body = Buffer.from(JSON.stringify([0, id, command, parameters]), 'utf8');
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject, command });
      this.socket.write(`${body.length}:`);
      this.socket.write(body);
    });
  }

  // Runs `script` (a function body) with Firefox's own privileges, in its main window.
  async inChrome(script, args = []) {
    await this.send('Marionette:SetContext', { value: 'chrome' });
    try {
      return (await this.send('WebDriver:ExecuteScript', { script, args })).value;
    } finally {
      await this.send('Marionette:SetContext', { value: 'content' });
    }
  }

  // Waits for `text` to appear on Firefox's standard output after `from` characters.
  async waitForOutput(text, from) {
    while (this.output.indexOf(text, from) < 0) {
      if (this.isExited) throw new Error(`Firefox ended before writing ${text}`);
      await new Promise((resolve) => {
        this.outputWaiters.push(resolve);
        this.exited.then(resolve);
      });
      this.outputWaiters = [];
    }
  }

  // A new tab in front, as a user's tab is: one behind others gets its animation frames
  // throttled and may not go full screen.
  async newPage() {
    const { handle } = await this.send('WebDriver:NewWindow', { type: 'tab', focus: true });
    await this.send('WebDriver:SwitchToWindow', { handle, focus: true });
    return new FirefoxPage(this, handle);
  }

  processIds() { return processTree(this.child.pid); }

  // Quits Firefox and waits for every process of it to be gone before its profile goes.
  async close() {
    const processes = this.processIds();
    const timer = setTimeout(() => this.child.kill('SIGKILL'), 10000);
    await this.send('Marionette:Quit', { flags: ['eForceQuit'] }).catch(() => this.child.kill('SIGTERM'));
    this.socket?.destroy();
    await this.exited;
    clearTimeout(timer);
    while (processes.some(isRunning)) {
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
    rmSync(this.profile, { recursive: true, force: true });
  }
}

let nextMark = 1;

export class FirefoxPage {
  constructor(firefox, handle) {
    this.browser = firefox;
    this.handle = handle;
  }

  async open(url) {
    this.outputFrom = this.browser.output.length;
    await this.browser.send('WebDriver:Navigate', { url });
    this.url = url;
    [this.windowId, this.openedAt] = await this.browser.inChrome(
      'return [gBrowser.selectedBrowser.browsingContext.currentWindowGlobal.innerWindowId, Date.now()];');
  }

  // The value of a JavaScript expression in the page, promises awaited.
  async evaluate(expression) {
    const { value } = await this.browser.send('WebDriver:ExecuteScript', {
      script: `return (${expression});`, args: [],
    });
    return value;
  }

  // A key pressed and released as the user would (Firefox's own input events, trusted, a user
  // gesture); the options are Chromium's, of which Firefox needs the key and the modifiers.
  async press(key, { modifiers = 0 } = {}) {
    const held = kModifiers.filter(([bit]) => modifiers & bit).map(([, value]) => value);
    const value = kKeys[key] ?? key;
    const actions = [
      ...held.map((modifier) => ({ type: 'keyDown', value: modifier })),
      { type: 'keyDown', value }, { type: 'keyUp', value },
      ...held.reverse().map((modifier) => ({ type: 'keyUp', value: modifier })),
    ];
    await this.browser.send('WebDriver:PerformActions', {
      actions: [{ type: 'key', id: 'keyboard', actions }],
    });
    await this.browser.send('WebDriver:ReleaseActions');
  }

  // A key held down long enough for the system to repeat it `repeats` times, then released: a
  // key that goes down again while down is a repeat.
  async hold(key, repeats) {
    const value = kKeys[key] ?? key;
    const downs = Array.from({ length: repeats + 1 }, () => ({ type: 'keyDown', value }));
    await this.browser.send('WebDriver:PerformActions', {
      actions: [{ type: 'key', id: 'keyboard', actions: [...downs, { type: 'keyUp', value }] }],
    });
    await this.browser.send('WebDriver:ReleaseActions');
  }

  // The page's area width × height CSS pixels: Firefox's window resized, for every tab in it.
  async resize(width, height) {
    await this.browser.resizePageArea(width, height);
  }

  // What the browser shows of the canvas.
  async screenshotOfCanvas() {
    const { value } = await this.browser.send('WebDriver:FindElement', { using: 'css selector', value: '#canvas' });
    const { value: png } = await this.browser.send('WebDriver:TakeScreenshot', {
      id: value[kElement], full: false, hash: false, scroll: false,
    });
    return Image.fromPng(Buffer.from(png, 'base64'));
  }

  // What the page has said: its errors and warnings from Firefox's console service, and its
  // console calls, which Firefox copies to its standard output. A mark the page writes there
  // last shows that everything before it has arrived.
  async consoleMessages() {
    const mark = `fountain-test-mark-${nextMark++}`;
    await this.evaluate(`window.dump(${JSON.stringify(mark + '\n')})`);
    await this.browser.waitForOutput(mark, this.outputFrom);
    const output = this.browser.output.slice(this.outputFrom, this.browser.output.indexOf(mark, this.outputFrom));
    // Firefox writes a call's one string in quotes, as JSON would.
    const unquoted = (text) => {
      try {
        return /^".*"$/.test(text) ? JSON.parse(text) : text;
      } catch {
        return text;
      }
    };
    const messages = output.split('\n').filter((line) => /^console\.\w+:/.test(line))
      .map((line) => ({ level: line.slice(8, line.indexOf(':')), text: unquoted(line.slice(line.indexOf(':') + 2)) }));
    // The page's own messages, and those of no page that name its server since it opened (the
    // same server's earlier pages say so too, with their own window).
    const logged = await this.browser.inChrome(`
      const [windowId, origin, openedAt] = arguments;
      return Services.console.getMessageArray()
        .filter((m) => m instanceof Ci.nsIScriptError && m.innerWindowID
          ? m.innerWindowID === windowId
          : m.message.includes(origin) && m.timeStamp >= openedAt)
        .map((m) => ({ level: m instanceof Ci.nsIScriptError && (m.flags & 1) ? 'warning' : 'error',
                       text: m instanceof Ci.nsIScriptError ? \`\${m.sourceName}: \${m.errorMessage}\` : m.message }));`,
    [this.windowId, new URL(this.url).origin, this.openedAt]);
    return [...messages, ...logged];
  }

  // The page's accessibility tree as Firefox gives it to a screen reader, in the shape of
  // Chromium's (browser.mjs), once `until` (a function's source, given the nodes) holds of it:
  // Firefox starts its accessibility service when first asked, and the tree of a page in
  // another process comes over in its own time, as do its changes.
  async accessibilityTree(until = '(nodes) => nodes.length > 0') {
    const nodes = await this.browser.inChrome(`
      const isComplete = ${until};
      const service = Cc['@mozilla.org/accessibilityService;1'].getService(Ci.nsIAccessibilityService);
      const read = () => {
        const nodes = [];
        const walk = (node, inside) => {
          let live = '';
          try {
            live = node.attributes.getStringProperty('live');
          } catch {
            // no such attribute
          }
          const role = service.getStringRole(node.role);
          nodes.push({ role, name: node.name ?? '', description: node.description ?? '', live, inside });
          for (let child = node.firstChild; child; child = child.nextSibling) walk(child, [role, ...inside]);
        };
        const root = service.getAccessibleFor(gBrowser.selectedBrowser);
        if (root) walk(root, []);
        return nodes;
      };
      return (async () => {
        const deadline = Date.now() + ${kAccessibilityMillis};
        for (let nodes = read(); ; nodes = read()) {
          if (isComplete(nodes) || Date.now() > deadline) return nodes;
          await new Promise((resolve) => setTimeout(resolve, 50));
        }
      })();`);
    return nodes;
  }

  async close() {
    await this.browser.send('WebDriver:CloseWindow');
    await this.browser.send('WebDriver:SwitchToWindow', { handle: this.browser.firstWindow, focus: true });
  }
}
