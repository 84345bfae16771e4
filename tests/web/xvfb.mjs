// An X server of the tests' own, for a browser that needs a display (Firefox offers WebGL only
// on one; Chromium's normal, not headless, mode): Xvfb on a display number it picks itself,
// with a window manager, as a user's desktop has, which carries out a window's full screen.
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export class Xvfb {
  // Resolves once the server has announced its display number, so clients can connect.
  static async start({ width = 1920, height = 1080 } = {}) {
    const child = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', `${width}x${height}x24`,
      '-nolisten', 'tcp', '-noreset'], { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
    let log = '';
    child.stderr.on('data', (chunk) => { log += chunk; });
    const exited = new Promise((resolve) => child.on('exit', resolve));
    const display = await new Promise((resolve, reject) => {
      let text = '';
      child.stdio[3].on('data', (chunk) => {
        text += chunk;
        if (text.endsWith('\n')) resolve(`:${text.trim()}`);
      });
      exited.then(() => reject(new Error(`Xvfb did not start:\n${log}`)));
    });
    const xvfb = new Xvfb(child, display, exited);
    await xvfb.startWindowManager();
    return xvfb;
  }

  constructor(child, display, exited) {
    this.child = child;
    this.display = display;
    this.exited = exited;
  }

  // Openbox, with a home of its own so that its settings never meet another run's; ready once
  // it has announced itself on the screen.
  async startWindowManager() {
    this.home = mkdtempSync(join(tmpdir(), 'fountain-openbox-'));
    const env = { ...process.env, DISPLAY: this.display, HOME: this.home };
    this.manager = spawn('openbox', [], { stdio: 'ignore', env });
    this.managerExited = new Promise((resolve) => this.manager.on('exit', resolve));
    let isGone = false;
    this.managerExited.then(() => { isGone = true; });
    const isAnnounced = () => /window id/.test(execFileSync('xprop', ['-root', '_NET_SUPPORTING_WM_CHECK'],
      { env, encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] }));
    while (!isAnnounced()) {
      if (isGone) throw new Error('openbox did not start');
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  }

  // Runs xrandr on this display, e.g. to change the monitors the window manager fits windows to.
  xrandr(...args) {
    execFileSync('xrandr', args, { env: { ...process.env, DISPLAY: this.display }, stdio: 'ignore' });
  }

  async stop() {
    this.manager.kill('SIGTERM');
    await this.managerExited;
    this.child.kill('SIGTERM');
    await this.exited;
    rmSync(this.home, { recursive: true, force: true });
  }
}
