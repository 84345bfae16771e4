// How the page shows the fountain's life: loading (with how much of the program has arrived),
// running, stopped (Escape), or stopped on a fault, which it explains with what the user can do
// about it in this browser. It downloads the program's code, fountain.wasm, itself, so that it
// can show the progress and notice a download that stalls, then loads the program, fountain.js,
// which reads Module.
var Module = (function() {
  // A download that has brought nothing for this long has stalled: the user gets a fault to
  // read and a retry rather than a page that says "Loading" for ever.
  var kStallMillis = 20000;
  var kReload = 'Reload the page to start it again.';

  var status = document.getElementById('status');
  var advice = document.getElementById('advice');
  var keys = document.getElementById('keys');
  var retry = document.getElementById('retry');
  // The program's own last line on its error stream: the reason of a fault it reports itself.
  var lastError = '';
  var hasStopped = false;

  var isFirefox = /Firefox\//.test(navigator.userAgent);
  var isChromium = !isFirefox && /Chrom(e|ium)\//.test(navigator.userAgent);
  function inThisBrowser(firefox, chromium, other) {
    return isFirefox ? firefox : isChromium ? chromium : other;
  }

  // Without a keyboard, a double tap is the F key.
  if (navigator.maxTouchPoints > 0 && !matchMedia('(any-pointer: fine)').matches) {
    keys.textContent = 'Double-tap the fountain to switch between the page and full screen.';
  }

  function show(text) { status.textContent = text; }

  function stop(exitStatus, text, whatToDo) {
    if (hasStopped) return;
    hasStopped = true;
    document.body.classList.add('stopped');
    if (exitStatus !== 0) document.body.classList.add('fault');
    document.body.dataset.exitStatus = String(exitStatus);
    show(text);
    advice.textContent = whatToDo || '';
  }

  function fault(reason, whatToDo) {
    stop(1, 'The fountain has stopped on a fault: ' + reason, whatToDo);
  }

  // A fault of the download, which trying again may mend: the page offers it.
  function downloadFault(reason, whatToDo) {
    fault(reason, whatToDo);
    document.body.classList.add('retry');
  }

  function fileMissing(name) {
    fault('a file of the page, ' + name + ', did not load.',
          'Reload the page; if it fails again, the server lacks the file: build the page ' +
          'again (scripts/build-web.sh) or tell whoever serves it.');
  }

  var drawingAdvice = inThisBrowser(
    'Turn on WebGL (webgl.disabled set to false in about:config) and "Use hardware ' +
    'acceleration when available" (Settings, General, Performance), or open the page in ' +
    'another browser. ',
    'Turn on "Use graphics acceleration when available" (chrome://settings/system), or open ' +
    'the page in another browser. ',
    'Turn on WebGL or hardware acceleration in the browser\'s settings, or open the page in ' +
    'another browser. ');

  var webAssemblyAdvice = inThisBrowser(
    'Turn WebAssembly on (javascript.options.wasm set to true in about:config), or open the ' +
    'page in a browser that runs it.',
    'Allow this site the JavaScript optimizer (chrome://settings/content/v8), which ' +
    'WebAssembly needs, or open the page in a browser that runs it.',
    'Turn WebAssembly on in the browser\'s settings, or open the page in a browser that runs ' +
    'it.');

  var module = {
    canvas: document.getElementById('canvas'),
    onRuntimeInitialized: function() { show('Running.'); },
    print: function(text) { console.log(text); },
    printErr: function(text) {
      console.error(text);
      lastError = text;
    },
    // The runtime could not start: the program's code did not compile.
    onAbort: function(what) { fault(String(what), kReload); },
    onExit: function(exitStatus) {
      if (exitStatus === 0) {
        stop(0, 'The fountain has stopped. ' + kReload);
        return;
      }
      // On the web the program's only faults are those of drawing: the browser gave its
      // canvas no way to draw.
      fault(lastError.replace(/^[^:]*: /, '') + '.', drawingAdvice + kReload);
    },
  };

  // An error nobody caught while the program ran stops it: say so rather than freeze.
  window.addEventListener('error', function(event) {
    if (event.target !== window) return;  // a file's load error, handled where it is loaded
    fault(event.message + '.', kReload);
  });

  function kilobytes(bytes) { return Math.round(bytes / 1024) + ' KB'; }

  function showProgress(received, total) {
    // A server that compresses the file announces fewer bytes than arrive.
    show(total >= received
      ? 'Loading the fountain: ' + Math.floor(100 * received / total) + ' % of ' + kilobytes(total) + '.'
      : 'Loading the fountain: ' + kilobytes(received) + '.');
  }

  function startProgram(code) {
    show('Starting the fountain…');
    module.wasmBinary = code;
    var program = document.createElement('script');
    program.src = 'fountain.js';
    program.addEventListener('error', function() { fileMissing('fountain.js'); });
    document.body.appendChild(program);
  }

  // Downloads fountain.wasm, showing its progress, and starts the program with it.
  function load() {
    var controller = new AbortController();
    var received = 0;
    var total = 0;
    var isStalled = false;
    var stallTimer = 0;
    function awaitProgress() {
      clearTimeout(stallTimer);
      stallTimer = setTimeout(function() {
        isStalled = true;
        controller.abort();
      }, kStallMillis);
    }
    awaitProgress();
    show('Loading the fountain…');
    fetch('fountain.wasm', { signal: controller.signal }).then(function(response) {
      if (!response.ok) {
        clearTimeout(stallTimer);
        fileMissing('fountain.wasm');
        return;
      }
      total = Number(response.headers.get('Content-Length')) || 0;
      var reader = response.body.getReader();
      var chunks = [];
      function next(part) {
        if (part.done) {
          clearTimeout(stallTimer);
          var code = new Uint8Array(received);
          var at = 0;
          chunks.forEach(function(chunk) {
            code.set(chunk, at);
            at += chunk.length;
          });
          startProgram(code);
          return undefined;
        }
        chunks.push(part.value);
        received += part.value.length;
        awaitProgress();
        showProgress(received, total);
        return reader.read().then(next);
      }
      return reader.read().then(next);
    }).catch(function() {
      clearTimeout(stallTimer);
      var arrived = total > 0 ? kilobytes(received) + ' of ' + kilobytes(total) : kilobytes(received);
      if (isStalled) {
        downloadFault('the download of the fountain stopped (' + arrived + ' arrived, nothing ' +
                      'more for ' + kStallMillis / 1000 + ' s).',
                      'Check the network connection, then try again.');
      } else {
        downloadFault('the download of the fountain broke off (' + arrived + ' arrived).',
                      'Check the network connection, then try again.');
      }
    });
  }

  retry.addEventListener('click', function() {
    hasStopped = false;
    document.body.classList.remove('stopped', 'fault', 'retry');
    delete document.body.dataset.exitStatus;
    advice.textContent = '';
    load();
  });

  if (typeof WebAssembly !== 'object') {
    fault('this browser does not run WebAssembly, or it has been turned off.', webAssemblyAdvice);
    return module;
  }
  load();
  return module;
})();
