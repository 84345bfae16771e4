// The page's side of the web window (ofAppWebWindow.cpp): it listens to the page and forwards
// each event to the program, which decides everything. Linked in with emcc's --js-library.
mergeInto(LibraryManager.library, {
  $ofWebPage: {
    keyText: 0,
    keyTextSize: 64,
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
  },

  ofWebListen__deps: ['$ofWebPage', 'malloc'],
  ofWebListen: function() {
    var canvas = Module['canvas'];
    ofWebPage.keyText = _malloc(ofWebPage.keyTextSize);
    function onKey(isDown) {
      return function(event) {
        stringToUTF8(event.key || '', ofWebPage.keyText, ofWebPage.keyTextSize);
        ofWebPage.call(function() {
          _ofWebOnKey(ofWebPage.keyText, event.location, event.ctrlKey, isDown);
        });
      };
    }
    window.addEventListener('keydown', onKey(1));
    window.addEventListener('keyup', onKey(0));

    function onButton(isDown) {
      return function(event) {
        ofWebPage.call(function() {
          _ofWebOnPointerButton(event.button, isDown, event.offsetX, event.offsetY);
        });
      };
    }
    canvas.addEventListener('mousedown', onButton(1));
    canvas.addEventListener('mouseup', onButton(0));
    canvas.addEventListener('mousemove', function(event) {
      ofWebPage.call(function() {
        _ofWebOnPointerMoved(event.offsetX, event.offsetY, event.buttons !== 0);
      });
    });
    // Every button belongs to the program, as in its desktop window.
    canvas.addEventListener('contextmenu', function(event) { event.preventDefault(); });

    function onFullscreenChange() {
      var isFullscreen = document.fullscreenElement === canvas;
      ofWebPage.call(function() {
        _ofWebOnFullscreenChange(isFullscreen, canvas.clientWidth, canvas.clientHeight);
      });
    }
    document.addEventListener('fullscreenchange', onFullscreenChange);
    // A browser may announce full screen before its window has grown to the screen (Firefox
    // under a window manager does, on a busy machine), and a manager may resize a full-screen
    // window later: the canvas follows its window for as long as it stays full screen.
    window.addEventListener('resize', function() {
      if (document.fullscreenElement === canvas) onFullscreenChange();
    });

    // The display scale (devicePixelRatio): the browser's zoom changes it, and so does a move
    // to a monitor of another scale. Looked at before every frame: a media query on the ratio
    // would say so too, but not every browser tells it for every way the ratio changes.
    var scale = devicePixelRatio;
    function followScale() {
      if (devicePixelRatio === scale) return;
      scale = devicePixelRatio;
      var isFullscreen = document.fullscreenElement === canvas;
      ofWebPage.call(function() {
        _ofWebOnScaleChange(isFullscreen, canvas.clientWidth, canvas.clientHeight);
      });
    }

    function onAnimationFrame(time) {
      followScale();
      if (ofWebPage.call(function() { return _ofWebOnAnimationFrame(time); })) {
        requestAnimationFrame(onAnimationFrame);
      }
    }
    requestAnimationFrame(onAnimationFrame);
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

  // The drawing buffer's size in device pixels, and the size the page shows it at in CSS
  // pixels: one canvas pixel per device pixel (full screen, the browser's own style stretches
  // the canvas to the screen, whose size it has). Setting a canvas's size clears it, even to
  // the size it has.
  ofWebSetCanvasSize: function(width, height, shownWidth, shownHeight) {
    var canvas = Module['canvas'];
    if (canvas.width !== width) canvas.width = width;
    if (canvas.height !== height) canvas.height = height;
    canvas.style.width = shownWidth + 'px';
    canvas.style.height = shownHeight + 'px';
  },
});
