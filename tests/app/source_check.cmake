# scripts/check passes on the source tree and fails on each planted include: a hub/ header,
# or an SDL, GL, Box2D or Bullet header, in a toy or a game.
set(check ${SOURCE}/scripts/check)
execute_process(COMMAND sh ${check} ${SOURCE} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "scripts/check fails on the source tree:\n${out}")
endif()

# Each case: folder, file, the planted line, the exit status scripts/check must give.
set(cases
  "toys/planted|scene.cpp|#include \"hub/menu/tile_art.h\"|1"
  "games/planted|rules.h|#include \"hub/hub_scene.h\"|1"
  "toys/planted|scene.cpp|#include <SDL2/SDL.h>|1"
  "toys/planted|scene.cpp|#include <SDL.h>|1"
  "games/planted|draw.cpp|#include <GLES3/gl3.h>|1"
  "toys/planted|body.cpp|#include <box2d/box2d.h>|1"
  "games/planted|ball.cpp|  #  include <btBulletDynamicsCommon.h>|1"
  "toys/planted|scene.cpp|#include \"kit/kit.h\"|0"
  "toys/planted|scene.cpp|#include \"engine/render/camera.h\"|0")
foreach(c IN LISTS cases)
  string(REPLACE "|" ";" parts "${c}")
  list(GET parts 0 dir)
  list(GET parts 1 file)
  list(GET parts 2 line)
  list(GET parts 3 expected)
  file(REMOVE_RECURSE ${WORK})
  file(WRITE ${WORK}/${dir}/${file} "${line}\n")
  execute_process(COMMAND sh ${check} ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL expected)
    message(FATAL_ERROR "scripts/check gave ${rc}, expected ${expected}, for '${line}' in ${dir}/${file}:\n${out}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
