// Runs before main(). The data folder is kept in IndexedDB: it is read into memory before
// the app starts, and copied back after every write (one copy at a time, the next one
// queued), so a reload or a closed tab keeps what was saved.
var calmboxDataDir = '/calmbox';
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir(calmboxDataDir);
  FS.mount(IDBFS, {}, calmboxDataDir);
  addRunDependency('calmbox-data');
  FS.syncfs(true, function (err) {
    if (err) console.warn('calmbox: the saved data could not be read; starting afresh (' + err + ')');
    removeRunDependency('calmbox-data');
  });
});

Module.calmboxPersist = (function () {
  var busy = false, again = false;
  function sync() {
    if (busy) { again = true; return; }
    busy = true;
    FS.syncfs(false, function (err) {
      busy = false;
      Module.calmboxStored = (Module.calmboxStored || 0) + 1;  // copies finished, for the browser test
      if (err) console.warn('calmbox: could not store the saved data (' + err + ')');
      if (again) { again = false; sync(); }
    });
  }
  return sync;
})();

// Tilt: the last motion reading with gravity in it, where the browser gives one.
window.addEventListener('devicemotion', function (e) {
  var a = e.accelerationIncludingGravity;
  if (a && a.x !== null && a.y !== null && a.z !== null) Module.calmboxMotion = [a.x, a.y, a.z];
});

// The window's size in CSS pixels; the platform scales it by the device pixel ratio.
Module.arguments = ['--data-dir', calmboxDataDir,
  '--size', Math.max(240, window.innerWidth) + 'x' + Math.max(240, window.innerHeight)];
// index.html?scene=NAME opens straight into one scene, as --scene does.
(function () {
  var scene = new URLSearchParams(window.location.search).get('scene');
  if (scene) Module.arguments.push('--scene', scene);
})();
