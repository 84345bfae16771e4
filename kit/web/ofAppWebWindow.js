// The page's side of the web window (ofAppWebWindow.cpp): it listens to the page and forwards
// each event to the program, which decides everything. Linked in with emcc's --js-library.
mergeInto(LibraryManager.library, {
  $ofWebPage__postset: 'ofWebPage.watchLayout();',
  $ofWebPage: {
    keyText: 0,
    keyCodeText: 0,
    keyTextSize: 64,
    // Two taps at most this far apart in time (ms) and place (CSS pixels) make a double tap.
    doubleTapMillis: 400,
    doubleTapSlop: 40,
    // The page's text of what was drawn is renewed at most this often (ms).
    drawnTextMillis: 1000,
    drawnTextShownAt: null,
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

    // The page's layout as the browser last laid it out, in CSS pixels: the space the page
    // gives the canvas (its place in the window and its size) and the canvas's own size.
    space: null,
    canvasSize: null,
    // Called with { space, canvas } (which of the two changed) once the program runs.
    onLayout: null,
    // Measures the layout in a ResizeObserver's callbacks only, which the browser calls once
    // it has laid the page out: there the layout costs nothing to read, where anywhere else
    // it may have to be laid out again on the spot (a forced layout), after the page's last
    // change or the program's. The program waits for the first measurement before it starts
    // (a run dependency), and is told of every change once it runs.
    watchLayout: function() {
      var canvas = Module['canvas'];
      if (typeof ResizeObserver == 'undefined' || !canvas) return;
      addRunDependency('ofWebLayout');
      var space = canvas.parentElement;
      var observer = new ResizeObserver(function(entries) {
        var changed = { space: false, canvas: false };
        entries.forEach(function(entry) {
          var box = entry.contentRect;
          if (entry.target === canvas) {
            ofWebPage.canvasSize = { width: box.width, height: box.height };
            changed.canvas = true;
          } else {
            var origin = space.getBoundingClientRect();
            ofWebPage.space = { left: origin.left, top: origin.top, width: box.width, height: box.height };
            changed.space = true;
          }
        });
        if (ofWebPage.onLayout) {
          ofWebPage.onLayout(changed);
        } else if (changed.space && !ofWebPage.isMeasured) {
          ofWebPage.isMeasured = true;
          // Started in a task of its own, not in here: its start changes the page's messages,
          // and a change of the space within this callback would be left for the next frame
          // with the browser's error about it.
          setTimeout(function() { removeRunDependency('ofWebLayout'); });
        }
      });
      // One observer for both, so that when both change, both readings come in one call.
      observer.observe(space);
      observer.observe(canvas);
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
    // so does a move to a monitor of another scale); full screen, it follows the canvas's own
    // size, which is its window's (a browser may announce full screen before its window has
    // grown to the screen, as Firefox under a window manager does on a busy machine, and a
    // manager may resize a full-screen window later). The sizes come from the page's layout
    // as last measured (ofWebPage.watchLayout). The ratio is looked at before every frame: a
    // media query on it would say so too, but not every browser tells it for every way it
    // changes.
    var scale = devicePixelRatio;
    function onLayout(changed) {
      scale = devicePixelRatio;
      var isFullscreen = ofWebPage.isFullscreen();
      if (!(isFullscreen ? changed.canvas : changed.space)) return;
      ofWebPage.call(function() {
        _ofWebOnLayoutChange(isFullscreen, Math.round(ofWebPage.canvasSize.width),
                             Math.round(ofWebPage.canvasSize.height));
      });
    }
    function followScale() {
      if (devicePixelRatio !== scale) onLayout({ space: true, canvas: true });
    }

    // Going full screen, the canvas's new size comes with the layout that follows
    // (onLayout); coming out of it, the program puts it back in the page's space.
    function onFullscreenChange() {
      if (ofWebPage.isFullscreen()) return;
      ofWebPage.call(function() { _ofWebOnFullscreenLeft(); });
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
      // Told of every change of the layout from now on, and fitted once now to the latest: it
      // may have changed since the window was made.
      ofWebPage.onLayout = onLayout;
      onLayout({ space: true, canvas: true });
      // The first pass on the next frame, whose time is after the start's work: the figure's
      // first interval is the time from the start to the first frame drawn.
      requestAnimationFrame(onAnimationFrame);
    });
  },

  // The space the page gives the canvas, in the device pixels it covers (whole ones: a part of
  // one is no room for a pixel), as the page's layout was last measured.
  ofWebSpaceDeviceWidth__deps: ['$ofWebPage'],
  ofWebSpaceDeviceWidth: function() {
    return Math.floor(ofWebPage.space.width * devicePixelRatio + 1e-6);
  },
  ofWebSpaceDeviceHeight__deps: ['$ofWebPage'],
  ofWebSpaceDeviceHeight: function() {
    return Math.floor(ofWebPage.space.height * devicePixelRatio + 1e-6);
  },

  ofWebRequestFullscreen__deps: ['$ofWebPage'],
  ofWebRequestFullscreen: function() {
    // Refused (no user gesture, or a page that may not): the window stays a window.
    Module['canvas'].requestFullscreen().catch(function() {
      ofWebPage.call(function() { _ofWebOnFullscreenLeft(); });
    });
  },

  ofWebExitFullscreen: function() {
    if (document.fullscreenElement) document.exitFullscreen().catch(function() {});
  },

  // Whether the program draws with the kit's own software path rather than WebGL: where WebGL
  // is itself drawn in software, the kit's path costs less a frame (its pixels are the same),
  // unless the page's address asks for WebGL (?webgl). Asked of a canvas of its own, since a
  // canvas keeps the first kind of context it gives; its context goes with it (losing it on
  // purpose would have Firefox warn on the console). It asks only for a context the browser
  // draws without a major performance caveat: where WebGL is software (or absent) the browser
  // gives none, quietly, where a software context made regardless would have Chromium warn on
  // the console that its automatic fallback to software WebGL is deprecated.
  ofWebPrefersOwnDrawing: function() {
    if (new URLSearchParams(location.search).has('webgl')) return 0;
    // A headless Chromium draws WebGL in software unless told otherwise, and, unless told that
    // this is safe, warns at a page's first context that its automatic fallback to software
    // WebGL is deprecated, whatever caveat the page asked for: it is not asked.
    if (/HeadlessChrome\//.test(navigator.userAgent)) return 1;
    var gl = document.createElement('canvas').getContext('webgl', { failIfMajorPerformanceCaveat: true });
    if (!gl) return 1;
    // Not every browser counts its software renderer as a caveat (Firefox on Mesa's llvmpipe):
    // the renderer's name says.
    // Firefox names the renderer in RENDERER (and warns on the extension); Chromium says
    // "WebKit WebGL" there and names it in the extension's.
    var renderer = String(gl.getParameter(gl.RENDERER));
    if (/^WebKit/.test(renderer)) {
      var info = gl.getExtension('WEBGL_debug_renderer_info');
      if (info) renderer = String(gl.getParameter(info.UNMASKED_RENDERER_WEBGL));
    }
    return /SwiftShader|llvmpipe|softpipe/i.test(renderer) ? 1 : 0;
  },

  // The text of the frame just drawn (ofWebDrawnText), offered for a screen reader in the
  // page's element for it (Module['drawnText']), beside the canvas: read where the reader goes,
  // and never announced by itself, which it is not a live region to be. Renewed about once a
  // second, at the pace a listener can follow, not at every frame.
  ofWebShowDrawnText__deps: ['$ofWebPage'],
  ofWebShowDrawnText: function(text) {
    var element = Module['drawnText'];
    var now = performance.now();
    var shownAt = ofWebPage.drawnTextShownAt;
    if (!element || (shownAt !== null && now - shownAt < ofWebPage.drawnTextMillis)) return;
    ofWebPage.drawnTextShownAt = now;
    var end = HEAPU8.indexOf(0, text);
    element.textContent = new TextDecoder().decode(HEAPU8.subarray(text, end));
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
  // The page's style has shown it at about that size and place from the first paint; this puts
  // it on whole device pixels. It only writes: the space's place and size are as last measured.
  ofWebSetCanvasSize__deps: ['$ofWebPage'],
  ofWebSetCanvasSize: function(width, height) {
    var canvas = Module['canvas'];
    if (canvas.width !== width) canvas.width = width;
    if (canvas.height !== height) canvas.height = height;
    var ratio = devicePixelRatio;
    var space = ofWebPage.space;
    function place(start, spaceLength, length) {
      var first = Math.round(start * ratio + Math.max(0, spaceLength * ratio - length) / 2);
      return (first / ratio - start) + 'px';
    }
    canvas.style.width = width / ratio + 'px';
    canvas.style.height = height / ratio + 'px';
    canvas.style.left = place(space.left, space.width, width);
    canvas.style.top = place(space.top, space.height, height);
  },
});
