// How the page shows the fountain's life: running, stopped (Escape), or stopped on a fault,
// which it explains with what the user can do about it. It then loads the program,
// fountain.js, which reads Module.
var Module = (function() {
  var status = document.getElementById('status');
  var advice = document.getElementById('advice');
  // The program's own last line on its error stream: the reason of a fault it reports itself.
  var lastError = '';
  var hasStopped = false;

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

  var kReload = 'Reload the page to start it again.';

  function fileMissing(name) {
    fault('a file of the page, ' + name + ', did not load.',
          'Reload the page; if it fails again, the server lacks the file: build the page ' +
          'again (scripts/build-web.sh) or tell whoever serves it.');
  }

  var module = {
    canvas: document.getElementById('canvas'),
    onRuntimeInitialized: function() { show('Running.'); },
    print: function(text) { console.log(text); },
    printErr: function(text) {
      console.error(text);
      lastError = text;
    },
    // The runtime could not start: the program's code did not load or compile.
    onAbort: function(what) {
      var text = String(what);
      if (/wasm binary|fetching of the wasm|failed to load/i.test(text)) {
        fileMissing('fountain.wasm');
      } else {
        fault(text, kReload);
      }
    },
    onExit: function(exitStatus) {
      if (exitStatus === 0) {
        stop(0, 'The fountain has stopped. ' + kReload);
        return;
      }
      // On the web the program's only faults are those of drawing: the browser gave its
      // canvas no way to draw.
      fault(lastError.replace(/^[^:]*: /, '') + '.',
            'Turn on WebGL or hardware acceleration in the browser\'s settings, or open the page ' +
            'in another browser. ' + kReload);
    },
  };

  // An error nobody caught while the program ran stops it: say so rather than freeze.
  window.addEventListener('error', function(event) {
    if (event.target !== window) return;  // a file's load error, handled where it is loaded
    fault(event.message + '.', kReload);
  });

  if (typeof WebAssembly !== 'object') {
    fault('this browser does not run WebAssembly, or it has been turned off.',
          'Turn WebAssembly on in the browser\'s settings (in Firefox, javascript.options.wasm ' +
          'in about:config), or open the page in a browser that runs it.');
    return module;
  }
  var program = document.createElement('script');
  program.src = 'fountain.js';
  program.addEventListener('error', function() { fileMissing('fountain.js'); });
  document.body.appendChild(program);
  return module;
})();
