# The web build's stand-ins for what the native build finds on the system.
if(NOT TARGET SDL2::SDL2)
  add_library(SDL2::SDL2 INTERFACE IMPORTED)
  target_link_libraries(SDL2::SDL2 INTERFACE SDL2::SDL2-static)
endif()
# WebGL 2 is GL ES 3.0; emscripten links it from these flags.
add_library(PkgConfig::GLES INTERFACE IMPORTED)
target_link_options(PkgConfig::GLES INTERFACE -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
# No threads in the page (they would need cross-origin isolation headers from the server).
add_library(Threads::Threads INTERFACE IMPORTED)
# libc++ 13 has coroutines only as <experimental/coroutine>, which clang 14 calls deprecated.
add_compile_options(-Wno-deprecated-experimental-coroutine)
