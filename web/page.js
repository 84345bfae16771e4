// How the page shows the fountain's life: running, stopped (Escape, or a fault), and its
// messages. Read by fountain.js, which the page loads next.
var Module = (function() {
  var status = document.getElementById('status');
  function show(text) { status.textContent = text; }
  return {
    canvas: document.getElementById('canvas'),
    onRuntimeInitialized: function() { show('Running.'); },
    print: function(text) { console.log(text); },
    printErr: function(text) {
      console.error(text);
      show(text);
    },
    onExit: function(exitStatus) {
      document.body.classList.add('stopped');
      document.body.dataset.exitStatus = String(exitStatus);
      show((exitStatus === 0 ? 'The fountain has stopped.' : 'The fountain has stopped on a fault.') +
           ' Reload the page to start it again.');
    },
  };
})();
