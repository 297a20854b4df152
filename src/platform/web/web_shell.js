// Runs before the game's main(): the data folder comes from IndexedDB first, so the profile a player
// left is there when the game reads it.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.ZORVIK_DATA_DIR = '/data';
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('zorvik-data');
  FS.syncfs(true, function (err) {
    if (err) console.warn('zorvik: could not read the saved profile: ' + err);
    removeRunDependency('zorvik-data');
  });
});

// One copy to IndexedDB at a time; a request while one runs is done once it ends.
(function () {
  var running = false, again = false;
  Module.zorvikSync = function () {
    if (running) { again = true; return; }
    running = true;
    FS.syncfs(false, function (err) {
      if (err) console.warn('zorvik: could not save the profile: ' + err);
      running = false;
      Module.zorvikSyncCount = (Module.zorvikSyncCount || 0) + 1;
      if (again) { again = false; Module.zorvikSync(); }
    });
  };
  // The game writes other files beside the preferences (the social account, the store's receipts)
  // without a flush of its own: the whole folder is kept whenever the player leaves or hides the page,
  // which is how a phone's browser is usually left.
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') Module.zorvikSync();
  });
  window.addEventListener('pagehide', function () { Module.zorvikSync(); });
})();

// Browsers keep sound suspended until the player touches the page. SDL hands its audio context here
// when it opens the sound device (the helper is missing from this emscripten); it resumes on the first
// tap or key: touchend and pointerup are what phones count as a gesture.
function autoResumeAudioContext(ctx) {
  var events = ['pointerdown', 'pointerup', 'touchend', 'keydown'];
  function resume() {
    if (ctx.state !== 'suspended') return;
    ctx.resume().then(function () {
      events.forEach(function (t) { document.removeEventListener(t, resume, true); });
    });
  }
  events.forEach(function (t) { document.addEventListener(t, resume, true); });
}

// SDL 2.26's sound calls its mixing callback through dynCall, which this emscripten leaves out.
function dynCall(sig, ptr, args) {
  return wasmTable.get(ptr).apply(null, args || []);
}
