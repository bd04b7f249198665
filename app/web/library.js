// SDL's sound code calls these from its JavaScript, which emscripten cannot see: named
// here so the link keeps them (autoResumeAudioContext starts the sound on a touch).
mergeInto(LibraryManager.library, {
  calmbox_keep_sdl_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  calmbox_keep_sdl_helpers: function () {}
});
