// Put into the page before its own scripts: watches the program's WebGL context from outside.
// For every animation frame in which the program drew (it clears first), it keeps the frame's
// time and a hash of the first frame's pixels; asked with window.fountainProbe.capture(), it
// reads back the next drawn frame's pixels while they are still in the drawing buffer, before
// the browser shows them. It also notes the event being handled at each request for full
// screen.
(() => {
  const probe = {
    drawTimes: [],
    contexts: [],
    pendingCaptures: [],
    capture() {
      return new Promise((resolve) => probe.pendingCaptures.push(resolve));
    },
  };
  window.fountainProbe = probe;

  // The event being handled whenever the page asks for full screen.
  probe.fullscreenRequests = [];
  const requestFullscreen = Element.prototype.requestFullscreen;
  Element.prototype.requestFullscreen = function(...options) {
    probe.fullscreenRequests.push(window.event?.type ?? null);
    return requestFullscreen.apply(this, options);
  };

  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function(type, attributes) {
    const gl = getContext.call(this, type, attributes);
    if (gl && !probe.gl) {
      probe.gl = gl;
      probe.contexts.push({ type, attributes: { ...attributes } });
      const clear = gl.clear;
      gl.clear = function(mask) {
        probe.hasDrawn = true;
        return clear.call(this, mask);
      };
    }
    return gl;
  };

  function readFrame(gl) {
    const width = gl.drawingBufferWidth;
    const height = gl.drawingBufferHeight;
    const pixels = new Uint8Array(width * height * 4);
    gl.readPixels(0, 0, width, height, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
    const colors = {};
    for (let i = 0; i < pixels.length; i += 4) {
      const color = (pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2];
      colors[color] = (colors[color] ?? 0) + 1;
    }
    // The top-left band, rows bottom up as GL gives them, where the overlay is.
    const bandWidth = Math.min(width, 400);
    const bandHeight = Math.min(height, 40);
    const band = new Uint8Array(bandWidth * bandHeight * 4);
    gl.readPixels(0, height - bandHeight, bandWidth, bandHeight, gl.RGBA, gl.UNSIGNED_BYTE, band);
    let binary = '';
    for (const byte of band) binary += String.fromCharCode(byte);
    return { width, height, colors, bandWidth, bandHeight, band: btoa(binary) };
  }

  function hashFrame(gl) {
    const pixels = new Uint8Array(gl.drawingBufferWidth * gl.drawingBufferHeight * 4);
    gl.readPixels(0, 0, gl.drawingBufferWidth, gl.drawingBufferHeight, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
    let hash = 0x811c9dc5;  // FNV-1a
    for (const byte of pixels) hash = Math.imul(hash ^ byte, 0x01000193) >>> 0;
    return hash;
  }

  const requestAnimationFrame = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => requestAnimationFrame((time) => {
    probe.hasDrawn = false;
    callback(time);
    if (!probe.hasDrawn) return;
    probe.drawTimes.push(time);
    if (probe.drawTimes.length === 1) probe.firstFrameHash = hashFrame(probe.gl);
    if (probe.pendingCaptures.length > 0) {
      const frame = readFrame(probe.gl);
      for (const resolve of probe.pendingCaptures.splice(0)) resolve(frame);
    }
  });
})();
