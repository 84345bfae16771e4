// The page's side of the web window (ofAppWebWindow.cpp): it listens to the page and forwards
// each event to the program, which decides everything. Linked in with emcc's --js-library.
mergeInto(LibraryManager.library, {
  $ofWebPage: {
    keyText: 0,
    keyCodeText: 0,
    keyTextSize: 64,
    // Two taps at most this far apart in time (ms) and place (CSS pixels) make a double tap.
    doubleTapMillis: 400,
    doubleTapSlop: 40,
    // Calls into the program. Escape ends it with exit(), which unwinds back to here as
    // ExitStatus once the exit handlers have run: a program that stopped, not an error for
    // the browser to report.
    call: function(forward) {
      if (ABORT) return 0;
      try {
        return forward();
      } catch (e) {
        if (e instanceof ExitStatus) return 0;
        throw e;
      }
    },
    isFullscreen: function() { return document.fullscreenElement === Module['canvas']; },
    // Writes `text` into the program's memory at `pointer` as UTF-8, ended by a zero, in at most
    // keyTextSize bytes (a key's name is far shorter). The page's own encoder: Emscripten's
    // helper for it is not in every version's runtime.
    writeKeyText: function(text, pointer) {
      var bytes = new TextEncoder().encode(text).subarray(0, ofWebPage.keyTextSize - 1);
      HEAPU8.set(bytes, pointer);
      HEAPU8[pointer + bytes.length] = 0;
    },
  },

  // Waits for the page's first animation frame, starts the program on it, and from then on
  // forwards the page's events and animation frames. The start reads its time from that
  // frame, as each pass does from its own: base and passes on one clock.
  ofWebListen__deps: ['$ofWebPage', 'malloc'],
  ofWebListen: function() {
    var canvas = Module['canvas'];
    ofWebPage.keyText = _malloc(ofWebPage.keyTextSize);
    ofWebPage.keyCodeText = _malloc(ofWebPage.keyTextSize);
    function onKey(isDown) {
      return function(event) {
        ofWebPage.writeKeyText(event.key || '', ofWebPage.keyText);
        // The key itself; a key with no name of its own (a phone's on-screen keyboard) goes by
        // what it types.
        ofWebPage.writeKeyText(event.code || event.key || '', ofWebPage.keyCodeText);
        ofWebPage.call(function() {
          _ofWebOnKey(ofWebPage.keyText, ofWebPage.keyCodeText, event.location, event.ctrlKey, isDown);
        });
      };
    }

    function onButton(isDown) {
      return function(event) {
        ofWebPage.call(function() {
          _ofWebOnPointerButton(event.button, isDown, event.offsetX, event.offsetY);
        });
      };
    }

    // A touch screen has no F key: a double tap stands for it.
    var lastTap = null;
    function onTouchEnd(event) {
      if (event.touches.length > 0 || event.changedTouches.length !== 1) {
        lastTap = null;
        return;
      }
      var touch = event.changedTouches[0];
      var tap = { time: event.timeStamp, x: touch.clientX, y: touch.clientY };
      if (lastTap && tap.time - lastTap.time <= ofWebPage.doubleTapMillis &&
          Math.hypot(tap.x - lastTap.x, tap.y - lastTap.y) <= ofWebPage.doubleTapSlop) {
        lastTap = null;
        event.preventDefault();  // no mouse events made up of it
        ofWebPage.call(function() { _ofWebOnDoubleTap(); });
      } else {
        lastTap = tap;
      }
    }

    // The canvas follows the space the page gives it (the window's size, less the page's
    // messages) and the display scale (devicePixelRatio: the browser's zoom changes it, and
    // so does a move to a monitor of another scale). The ratio is looked at before every
    // frame: a media query on it would say so too, but not every browser tells it for every
    // way it changes.
    var scale = devicePixelRatio;
    function onLayoutChange() {
      scale = devicePixelRatio;
      ofWebPage.call(function() {
        _ofWebOnLayoutChange(ofWebPage.isFullscreen(), canvas.clientWidth, canvas.clientHeight);
      });
    }
    function followScale() {
      if (devicePixelRatio !== scale) onLayoutChange();
    }

    function onFullscreenChange() {
      ofWebPage.call(function() {
        _ofWebOnFullscreenChange(ofWebPage.isFullscreen(), canvas.clientWidth,
                                 canvas.clientHeight);
      });
    }

    function onAnimationFrame(time) {
      followScale();
      if (ofWebPage.call(function() { return _ofWebOnAnimationFrame(time); })) {
        requestAnimationFrame(onAnimationFrame);
      }
    }

    requestAnimationFrame(function(time) {
      ofWebPage.call(function() { _ofWebOnStartFrame(time); });
      if (ABORT) return;
      window.addEventListener('keydown', onKey(1));
      window.addEventListener('keyup', onKey(0));
      // Keys released while the page had no keyboard never come up here.
      window.addEventListener('blur', function() {
        ofWebPage.call(function() { _ofWebOnKeyboardLost(); });
      });
      canvas.addEventListener('mousedown', onButton(1));
      canvas.addEventListener('mouseup', onButton(0));
      canvas.addEventListener('mousemove', function(event) {
        ofWebPage.call(function() {
          _ofWebOnPointerMoved(event.offsetX, event.offsetY, event.buttons !== 0);
        });
      });
      // Every button belongs to the program, as in its desktop window.
      canvas.addEventListener('contextmenu', function(event) { event.preventDefault(); });
      canvas.addEventListener('touchend', onTouchEnd);
      document.addEventListener('fullscreenchange', onFullscreenChange);
      // A browser may announce full screen before its window has grown to the screen (Firefox
      // under a window manager does, on a busy machine), and a manager may resize a
      // full-screen window later: the canvas follows its window for as long as it stays full
      // screen. In the page, it follows the space it is given, which the page's messages
      // change too.
      window.addEventListener('resize', function() {
        if (ofWebPage.isFullscreen()) onFullscreenChange();
      });
      new ResizeObserver(function() {
        if (!ofWebPage.isFullscreen()) onLayoutChange();
      }).observe(canvas.parentElement);
      // The first pass on the next frame, whose time is after the start's work: the figure's
      // first interval is the time from the start to the first frame drawn.
      requestAnimationFrame(onAnimationFrame);
    });
  },

  // The largest width in device pixels, at most width × devicePixelRatio, at which a canvas of
  // width × height CSS pixels fits the space the page gives it, whole, keeping its shape. The
  // program's rule for the height at a scale (single precision, rounded half up) decides
  // whether a width fits.
  ofWebFittedWidth: function(width, height) {
    var space = Module['canvas'].parentElement;
    var ratio = devicePixelRatio;
    var spaceWidth = Math.floor(space.clientWidth * ratio + 1e-6);
    var spaceHeight = Math.floor(space.clientHeight * ratio + 1e-6);
    function devicePixels(length, scale) { return Math.round(Math.fround(length * scale)); }
    var fitted = Math.min(Math.floor(width * ratio + 1e-6), spaceWidth,
                          Math.floor(spaceHeight * width / height));
    for (; fitted > 1; --fitted) {
      var scale = Math.fround(fitted / width);
      if (devicePixels(width, scale) === fitted && devicePixels(height, scale) <= spaceHeight) break;
    }
    return Math.max(1, fitted);
  },

  ofWebRequestFullscreen__deps: ['$ofWebPage'],
  ofWebRequestFullscreen: function() {
    // Refused (no user gesture, or a page that may not): the window stays a window.
    Module['canvas'].requestFullscreen().catch(function() {
      ofWebPage.call(function() { _ofWebOnFullscreenChange(0, 0, 0); });
    });
  },

  ofWebExitFullscreen: function() {
    if (document.fullscreenElement) document.exitFullscreen().catch(function() {});
  },

  // Whether the program draws with the kit's own software path rather than WebGL: where WebGL
  // is itself drawn in software, the kit's path costs less a frame (its pixels are the same),
  // unless the page's address asks for WebGL (?webgl). Asked of a canvas of its own, since a
  // canvas keeps the first kind of context it gives; its context goes with it (losing it on
  // purpose would have Firefox warn on the console).
  ofWebPrefersOwnDrawing: function() {
    if (new URLSearchParams(location.search).has('webgl')) return 0;
    var gl = document.createElement('canvas').getContext('webgl');
    if (!gl) return 0;
    // Firefox names the renderer in RENDERER (and warns on the extension); Chromium says
    // "WebKit WebGL" there and names it in the extension's.
    var renderer = String(gl.getParameter(gl.RENDERER));
    if (/^WebKit/.test(renderer)) {
      var info = gl.getExtension('WEBGL_debug_renderer_info');
      if (info) renderer = String(gl.getParameter(info.UNMASKED_RENDERER_WEBGL));
    }
    return /SwiftShader|llvmpipe|softpipe/i.test(renderer) ? 1 : 0;
  },

  // A 2-D context for the kit's own drawing, where the browser refuses WebGL: 1 if made.
  ofWebMake2dContext__deps: ['$ofWebPage'],
  ofWebMake2dContext: function() {
    ofWebPage.context2d = Module['canvas'].getContext('2d', { alpha: false });
    return ofWebPage.context2d ? 1 : 0;
  },

  // The kit's pixels, width × height RGBA with rows top down, onto the canvas.
  ofWebPutPixels__deps: ['$ofWebPage'],
  ofWebPutPixels: function(pixels, width, height) {
    var data = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4);
    ofWebPage.context2d.putImageData(new ImageData(data, width, height), 0, 0);
  },

  // Gives the canvas a drawing buffer of width × height device pixels and shows it at as many
  // CSS pixels as cover them, centred in its space on whole device pixels, so that one canvas
  // pixel is one device pixel (full screen, the browser's own style stretches the canvas to
  // the screen, whose size it has). Setting a canvas's size clears it, even to the size it has.
  ofWebSetCanvasSize: function(width, height) {
    var canvas = Module['canvas'];
    if (canvas.width !== width) canvas.width = width;
    if (canvas.height !== height) canvas.height = height;
    var ratio = devicePixelRatio;
    var space = canvas.parentElement;
    var origin = space.getBoundingClientRect();
    function place(start, spaceLength, length) {
      var first = Math.round(start * ratio + Math.max(0, spaceLength * ratio - length) / 2);
      return (first / ratio - start) + 'px';
    }
    canvas.style.width = width / ratio + 'px';
    canvas.style.height = height / ratio + 'px';
    canvas.style.left = place(origin.left, space.clientWidth, width);
    canvas.style.top = place(origin.top, space.clientHeight, height);
  },
});
