// How the page shows the fountain's life: loading (with how much of the program has arrived),
// running, stopped (Escape), or stopped on a fault, which it explains in the visitor's words
// with what they can do about it in this browser, while the technical reason goes to the
// console for whoever hosts the page. It downloads the program's code, fountain.wasm, itself,
// so that it can show the progress and notice a download that stalls, and the program,
// fountain.js, which reads Module, so that it can tell a file the server lacks or mistakes for
// another from a network that failed. Once the fountain runs, a service worker keeps the page's
// files for a visit without a network.
var Module = (function() {
  // A download that has brought nothing for this long has stalled: the user gets a fault to
  // read and a retry rather than a page that says "Loading" for ever.
  var kStallMillis = 20000;
  var kReload = 'Reload the page to start it again.';
  var kTryAgain = 'Try again in a moment; if it keeps happening, let whoever runs the site know.';
  // What the console's lines of the page begin with.
  var kSignature = 'fountain: ';

  var report = document.getElementById('report');
  var status = document.getElementById('status');
  var advice = document.getElementById('advice');
  var keys = document.getElementById('keys');
  var retry = document.getElementById('retry');
  var canvas = document.getElementById('canvas');
  var messages = document.getElementById('messages');
  // The program's own last line on its error stream: the reason of a fault it reports itself.
  var lastError = '';
  var hasStopped = false;
  var isRunning = false;
  // What the retry does: the download again, or, once the program has been loaded and
  // failed, the whole page.
  var retryAction = null;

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

  // The messages' height as the browser last laid them out (read where it has just done so,
  // which costs no layout of its own). A stop keeps at least that much room for them, so that
  // the canvas below keeps its place as the key hint goes: the stop's sentence never needs
  // more lines than the status and the hint took between them.
  var messagesHeight = 0;
  if (typeof ResizeObserver === 'function') {
    new ResizeObserver(function(entries) {
      messagesHeight = entries[entries.length - 1].borderBoxSize[0].blockSize;
    }).observe(messages);
  }

  // While the program downloads, a screen reader is spared every step of the progress: the
  // status is busy until the download ends.
  function setBusy(isBusy) {
    if (isBusy) report.setAttribute('aria-busy', 'true');
    else report.removeAttribute('aria-busy');
  }

  function stop(exitStatus, text, whatToDo) {
    if (hasStopped) return false;
    hasStopped = true;
    setBusy(false);
    if (messagesHeight > 0) messages.style.minHeight = messagesHeight + 'px';
    document.body.classList.add('stopped');
    if (exitStatus !== 0) document.body.classList.add('fault');
    document.body.dataset.exitStatus = String(exitStatus);
    show(text);
    advice.textContent = whatToDo || '';
    // The keys no longer do anything: the canvas stops describing them.
    canvas.removeAttribute('aria-describedby');
    return true;
  }

  function fault(reason, whatToDo) {
    return stop(1, 'The fountain has stopped on a fault: ' + reason, whatToDo);
  }

  // A fault that trying again may mend: the page offers it, and `action` is the retry.
  function faultToRetry(reason, whatToDo, action) {
    if (!fault(reason, whatToDo)) return;
    retryAction = action;
    document.body.classList.add('retry');
  }

  // The visitor's words for what went wrong with a file of the page.
  var kFileFaults = {
    missing: 'a part of this page is missing from the site.',
    server: 'the site had a problem sending it.',
    wrongFile: 'the site sent something else in place of the fountain.',
    damaged: 'the fountain arrived damaged.',
  };

  // A file of the page that is not what the page needs: `kind` one of kFileFaults, `detail`
  // the technical reason, for the console.
  function fileFault(name, kind, detail, action) {
    if (hasStopped) return;
    console.error(kSignature + name + ': ' + detail);
    faultToRetry(kFileFaults[kind], kTryAgain, action || load);
  }

  // What is wrong with the server's answer `response` for a file of the page, as
  // [kind, detail], or null if it may be the file.
  function answerFault(response) {
    var answer = response.status + (response.statusText ? ' ' + response.statusText : '');
    if (response.status === 404 || response.status === 410) {
      return ['missing', 'the server has no such file (' + answer + '); it belongs in the folder served, beside index.html.'];
    }
    if (!response.ok) return ['server', 'the server answered ' + answer + '.'];
    return null;
  }

  function typeOf(response) { return response.headers.get('Content-Type') || 'no type'; }

  // An HTML page where the program should be: a server that answers every address with its
  // own page, a missing file among them.
  function htmlInstead(response) {
    return 'the server answered with an HTML page (' + typeOf(response) + ') in its place: ' +
      'a server that sends a page for every address it lacks a file for sends one for this too.';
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
    canvas: canvas,
    // Where the kit puts the text of what it draws, for a screen reader.
    drawnText: document.getElementById('drawn-text'),
    onRuntimeInitialized: function() {
      isRunning = true;
      show('Running.');
      keepForOffline();
    },
    print: function(text) { console.log(text); },
    printErr: function(text) {
      console.error(text);
      lastError = text;
    },
    // The runtime stopped: before running, on code that fails in its start (the reason is on
    // the console already; code that does not compile never gets this far), or, once running,
    // on an error it could not recover from.
    onAbort: function() {
      if (isRunning) {
        fault('it met an error it could not recover from.', kReload);
      } else {
        faultToRetry(kFileFaults.damaged, kTryAgain, function() { location.reload(); });
      }
    },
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

  var program = null;
  // An error nobody caught stops the program: say so rather than freeze. One in the program's
  // file before it ran means the file is not the program, though the server sent it as such.
  window.addEventListener('error', function(event) {
    // A ResizeObserver that had more to say than one frame allows says it next frame, and
    // tells the page so as an error that is none.
    if (hasStopped || (!event.error && /^ResizeObserver loop/.test(event.message))) return;
    if (program && event.filename === program.src && !isRunning) {
      event.preventDefault();  // said once, below, with what it means
      fileFault('fountain.js', 'damaged', 'it is not the program, or not all of it: ' + event.message);
      return;
    }
    event.preventDefault();  // said once, below, with where it happened
    console.error(kSignature + event.message + ' (' + event.filename + ':' + event.lineno + ')' +
                  (event.error && event.error.stack ? '\n' + event.error.stack : ''));
    fault('it met an error it could not recover from.', kReload);
  });

  function kilobytes(bytes) { return Math.round(bytes / 1024) + ' KB'; }

  function showProgress(received, total) {
    // A server that compresses the file announces fewer bytes than arrive.
    show(total >= received
      ? 'Loading the fountain: ' + Math.floor(100 * received / total) + ' % of ' + kilobytes(total) + '.'
      : 'Loading the fountain: ' + kilobytes(received) + '.');
  }

  // Starts the program with its code, `compiled` already: the runtime takes the module from
  // here rather than compile the bytes itself.
  function startProgram(compiled) {
    show('Starting the fountain…');
    module.instantiateWasm = function(imports, receive) {
      WebAssembly.instantiate(compiled, imports).then(function(instance) {
        receive(instance, compiled);
      }, function(error) {
        // Code that compiles but asks the program for what it lacks: another build's, or
        // changed on the way. The program has been loaded: only the whole page starts again.
        fileFault('fountain.wasm', 'damaged', 'it does not fit the program beside it: ' + error,
                  function() { location.reload(); });
      });
      return {};  // the exports come with receive()
    };
    program = document.createElement('script');
    program.src = 'fountain.js';
    // Checked already: what fails now is the connection, or the browser's own refusal.
    program.addEventListener('error', function() {
      fileFault('fountain.js', 'server', 'the browser did not load it as a script, though it ' +
                'had arrived as one just before (the connection, or the browser\'s policy).');
    });
    document.body.appendChild(program);
  }

  // Downloads fountain.wasm, showing its progress, and checks fountain.js, then starts the
  // program with them; faults of either stop it there.
  function load() {
    var controller = new AbortController();
    var received = 0;
    var total = 0;
    var isStalled = false;
    var stallTimer = 0;
    var hasFailed = false;
    function awaitProgress() {
      clearTimeout(stallTimer);
      stallTimer = setTimeout(function() {
        isStalled = true;
        controller.abort();
      }, kStallMillis);
    }
    function fail(name, kind, detail) {
      hasFailed = true;
      clearTimeout(stallTimer);
      controller.abort();
      fileFault(name, kind, detail);
    }
    awaitProgress();
    setBusy(true);
    show('Loading the fountain…');

    // The program's own file: fetched here to look at what the server sends, which the
    // script element then takes from the browser's cache.
    var programChecked = fetch('fountain.js', { signal: controller.signal }).then(function(response) {
      var failure = answerFault(response);
      if (failure) return fail('fountain.js', failure[0], failure[1]);
      return response.text().then(function(text) {
        if (/^\s*</.test(text)) return fail('fountain.js', 'wrongFile', htmlInstead(response));
        // A server that forbids guessing types (nosniff) has the browser run only scripts sent
        // as one.
        var type = typeOf(response);
        if (!/javascript|ecmascript/i.test(type) &&
            /nosniff/i.test(response.headers.get('X-Content-Type-Options') || '')) {
          return fail('fountain.js', 'wrongFile', 'the server sends it as ' + type + ' and forbids ' +
                      'the browser to take it for a script (X-Content-Type-Options: nosniff).');
        }
        return true;
      });
    });

    var codeLoaded = fetch('fountain.wasm', { signal: controller.signal }).then(function(response) {
      var failure = answerFault(response);
      if (failure) return fail('fountain.wasm', failure[0], failure[1]);
      // A compressing server announces the compressed size, and ours the size once decoded too.
      total = Number(response.headers.get(response.headers.has('Content-Encoding')
        ? 'X-Decoded-Content-Length' : 'Content-Length')) || 0;
      var reader = response.body.getReader();
      var chunks = [];
      function next(part) {
        if (part.done) {
          var code = new Uint8Array(received);
          var at = 0;
          chunks.forEach(function(chunk) {
            code.set(chunk, at);
            at += chunk.length;
          });
          // WebAssembly begins with its magic number, "\0asm".
          if (!(code[0] === 0 && code[1] === 0x61 && code[2] === 0x73 && code[3] === 0x6d)) {
            return fail('fountain.wasm', 'wrongFile', code[0] === 0x3c ? htmlInstead(response)
              : 'it is not WebAssembly (' + typeOf(response) + ', without WebAssembly\'s magic number).');
          }
          return code;
        }
        chunks.push(part.value);
        received += part.value.length;
        awaitProgress();
        showProgress(received, total);
        return reader.read().then(next);
      }
      return reader.read().then(next);
    });

    Promise.all([codeLoaded, programChecked]).then(function(results) {
      if (hasFailed) return;
      clearTimeout(stallTimer);
      // Compiled here, where code that does not compile is a download to explain and try
      // again, rather than an abort deep in the runtime's start with its own lines on the
      // console.
      return WebAssembly.compile(results[0]).then(function(compiled) {
        setBusy(false);
        startProgram(compiled);
      }, function(error) {
        fail('fountain.wasm', 'damaged', 'it is not whole, or was changed on the way: it does ' +
             'not compile (' + error + ').');
      });
    }).catch(function(error) {
      clearTimeout(stallTimer);
      if (hasFailed || hasStopped) return;
      hasFailed = true;
      var arrived = total > 0 ? kilobytes(received) + ' of ' + kilobytes(total) : kilobytes(received);
      if (isStalled) {
        console.error(kSignature + 'fountain.wasm: nothing more arrived for ' + kStallMillis / 1000 +
                      ' s after ' + arrived + ': the download was given up.');
        faultToRetry('the download of the fountain stopped (' + arrived + ' arrived, nothing ' +
                     'more for ' + kStallMillis / 1000 + ' s).',
                     'Check the network connection, then try again.', load);
      } else {
        console.error(kSignature + 'the download broke off: ' + error);
        faultToRetry('the download of the fountain broke off (' + arrived + ' arrived).',
                     'Check the network connection, then try again.', load);
      }
    });
  }

  retry.addEventListener('click', function() {
    hasStopped = false;
    messages.style.minHeight = '';
    document.body.classList.remove('stopped', 'fault', 'retry');
    delete document.body.dataset.exitStatus;
    advice.textContent = '';
    canvas.setAttribute('aria-describedby', 'keys');
    retryAction();
  });

  // Keeps the page's files for a visit without a network, once the fountain runs (so the
  // worker's copies do not compete with its first download). A page the worker serves already
  // needs nothing more: the browser looks for a new worker at every visit itself.
  function keepForOffline() {
    if (!('serviceWorker' in navigator) || navigator.serviceWorker.controller) return;
    navigator.serviceWorker.register('service-worker.js').catch(function(error) {
      console.warn(kSignature + 'the page cannot be kept for use without a network: ' + error);
    });
  }

  // Opened from a file, the page's script may read none of the page's other files, so the
  // program cannot be loaded: the page has to come from a web server.
  if (location.protocol === 'file:') {
    console.error(kSignature + 'opened as a file (' + location.href + '): a browser lets a page ' +
                  'opened from a file read none of its other files. Serve the folder over HTTP ' +
                  '(scripts/serve-web.sh does) and open the address the server gives.');
    fault('the page was opened as a file, and the fountain runs only in a page a web server sends.',
          'Open the page at its web address (one beginning with http:// or https://); if you ' +
          'have its folder, let a web server serve it and open the address the server gives.');
    return module;
  }
  if (typeof WebAssembly !== 'object') {
    fault('this browser does not run WebAssembly, or it has been turned off.', webAssemblyAdvice);
    return module;
  }
  load();
  return module;
})();
