// The page's first script in the tests (pages.mjs): watches the program's canvas from outside,
// whichever way it draws (a WebGL context, or a 2-D one whose pixels it puts itself). For every
// animation frame in which the program drew, it keeps the frame's time and a hash of the first
// frame's pixels; asked with window.fountainProbe.capture(), it reads back the next drawn
// frame's pixels while they are still in the drawing buffer, before the browser shows them;
// with watchOverlay(), the overlay's first line of every frame drawn from then on (from the
// first, with ?watch-overlay in the page's address). It also keeps the time of the first
// animation frame, on which the program starts, and notes the event being handled at each
// request for full screen, and every text the status line shows. From the first paint on, it
// keeps every box the canvas is laid out in (canvasBoxes).
(() => {
  const probe = {
    drawTimes: [],
    contexts: [],
    pendingCaptures: [],
    // Resolves with the next drawn frame: its size and colour counts, and the top-left band
    // (400 × 40, more on a canvas of more device pixels than 1280 wide or on a display of 2 or
    // more device pixels per CSS pixel) where the overlay is, or
    // with { whole: true } every pixel; rows top down.
    capture({ whole = false } = {}) {
      return new Promise((resolve) => probe.pendingCaptures.push({ resolve, whole }));
    },
    // From the next drawn frame on, keeps each frame's time and which pixels of the overlay's
    // first line (columns 0 to 143, rows 0 to 23) are its pink, one bit each, as base64.
    watchOverlay() {
      probe.overlayFrames = [];
    },
  };
  window.fountainProbe = probe;
  // Every text the page's status line has shown, in order.
  probe.statuses = [];
  new MutationObserver(() => {
    const text = document.getElementById('status')?.textContent;
    if (text !== undefined && text !== probe.statuses[probe.statuses.length - 1]) probe.statuses.push(text);
  }).observe(document, { childList: true, characterData: true, subtree: true });
  if (new URLSearchParams(location.search).has('watch-overlay')) probe.watchOverlay();

  // Every box the canvas takes in the window, in CSS pixels, with the window's size and what
  // there is to scroll, and whether the program had started drawing: the first from the first
  // layout that holds the canvas, which is the first paint of it. Read in a ResizeObserver's
  // callback, made before the page's own, where the layout is fresh.
  probe.canvasBoxes = [];
  const watchCanvas = new ResizeObserver(([entry]) => {
    const box = entry.target.getBoundingClientRect();
    const root = document.documentElement;
    probe.canvasBoxes.push({
      box: [box.x, box.y, box.width, box.height], view: [innerWidth, innerHeight],
      scroll: [root.scrollWidth, root.scrollHeight], hasStarted: probe.drawTimes.length > 0,
    });
  });
  const findCanvas = new MutationObserver(() => {
    const canvas = document.getElementById('canvas');
    if (!canvas) return;
    findCanvas.disconnect();
    watchCanvas.observe(canvas);
  });
  findCanvas.observe(document, { childList: true, subtree: true });

  // The event being handled whenever the page asks for full screen.
  probe.fullscreenRequests = [];
  const requestFullscreen = Element.prototype.requestFullscreen;
  Element.prototype.requestFullscreen = function(...options) {
    probe.fullscreenRequests.push(window.event?.type ?? null);
    return requestFullscreen.apply(this, options);
  };

  // A frame counts as drawn when the program clears it (WebGL) or puts its pixels (2-D).
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function(type, attributes) {
    const context = getContext.call(this, type, attributes);
    // Only the program's canvas: the page may ask another what the browser's WebGL is.
    if (context && this.id === 'canvas' && !probe.context) {
      probe.context = context;
      probe.gl = type === '2d' ? null : context;
      probe.contexts.push({ type, attributes: { ...attributes } });
      const draws = type === '2d' ? 'putImageData' : 'clear';
      const draw = context[draws];
      context[draws] = function(...args) {
        probe.hasDrawn = true;
        return draw.apply(this, args);
      };
    }
    return context;
  };

  // RGBA pixels of the canvas's rectangle at (x, y), rows top down.
  function readRegion(x, y, width, height) {
    const context = probe.context;
    if (!probe.gl) return new Uint8Array(context.getImageData(x, y, width, height).data.buffer);
    const gl = probe.gl;
    const bottomUp = new Uint8Array(width * height * 4);
    gl.readPixels(x, gl.drawingBufferHeight - y - height, width, height, gl.RGBA, gl.UNSIGNED_BYTE, bottomUp);
    const pixels = new Uint8Array(width * height * 4);
    for (let row = 0; row < height; ++row) {
      pixels.set(bottomUp.subarray((height - 1 - row) * width * 4, (height - row) * width * 4), row * width * 4);
    }
    return pixels;
  }

  const canvasSize = () => [probe.context.canvas.width, probe.context.canvas.height];

  function base64(bytes) {
    let binary = '';
    for (let i = 0; i < bytes.length; i += 8192) binary += String.fromCharCode(...bytes.subarray(i, i + 8192));
    return btoa(binary);
  }

  function readFrame(whole) {
    const [width, height] = canvasSize();
    const pixels = readRegion(0, 0, width, height);
    const colors = {};
    for (let i = 0; i < pixels.length; i += 4) {
      const color = (pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2];
      colors[color] = (colors[color] ?? 0) + 1;
    }
    // The overlay is drawn at the canvas's scale, or at whole CSS pixels where that is larger
    // (a canvas shrunk to a phone's screen).
    const enlargement = Math.max(1, Math.ceil(width / 1280), Math.floor(devicePixelRatio));
    const bandWidth = Math.min(width, 400 * enlargement);
    const bandHeight = Math.min(height, 40 * enlargement);
    const frame = { width, height, colors, bandWidth, bandHeight, band: base64(readRegion(0, 0, bandWidth, bandHeight)) };
    if (whole) frame.pixels = base64(pixels);
    return frame;
  }

  function hashFrame() {
    const [width, height] = canvasSize();
    let hash = 0x811c9dc5;  // FNV-1a
    for (const byte of readRegion(0, 0, width, height)) hash = Math.imul(hash ^ byte, 0x01000193) >>> 0;
    return hash;
  }

  function keepOverlayLine(time) {
    const pixels = readRegion(0, 0, 144, 24);
    const bits = new Uint8Array(144 * 24 / 8);
    for (let p = 0; p < 144 * 24; ++p) {
      const isPink = pixels[4 * p] === 0xff && pixels[4 * p + 1] === 0x00 && pixels[4 * p + 2] === 0x80;
      if (isPink) bits[p >> 3] |= 0x80 >> (p & 7);
    }
    probe.overlayFrames.push({ time, bits: base64(bits) });
  }

  const requestAnimationFrame = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => requestAnimationFrame((time) => {
    probe.startTime ??= time;
    probe.hasDrawn = false;
    callback(time);
    if (!probe.hasDrawn) return;
    probe.drawTimes.push(time);
    if (probe.drawTimes.length === 1) probe.firstFrameHash = hashFrame();
    if (probe.overlayFrames) keepOverlayLine(time);
    if (probe.pendingCaptures.length > 0) {
      const captures = probe.pendingCaptures.splice(0);
      const frame = readFrame(captures.some((capture) => capture.whole));
      for (const { resolve } of captures) resolve(frame);
    }
  });
})();
