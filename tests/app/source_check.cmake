# scripts/check passes on the source tree and fails on each planted fault: an include that
# runs up a floor or across one (a toy including the hub, another toy or an SDL, GL, Box2D
# or Bullet header; the kit including the hub; ...), and a toy or game folder without its
# row in the scene table or without its tests.
set(check ${SOURCE}/scripts/check)
execute_process(COMMAND sh ${check} ${SOURCE} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "scripts/check fails on the source tree:\n${out}")
endif()

# A tree whose toy and game ("planted" and "planted-game") have their rows and tests; each case then
# plants one line in one file and may leave out one piece of the rows and tests:
#   folder | file | the planted line | what is left out (- for nothing) | the exit status scripts/check must give.
set(cases
  "toys/planted|scene.cpp|#include \"hub/menu/tile_art.h\"|-|1"
  "games/planted-game|rules.h|#include \"hub/hub_scene.h\"|-|1"
  "toys/planted|scene.cpp|#include \"toys/pen-clicking/scene.h\"|-|1"
  "games/planted-game|rules.h|#include \"toys/planted/scene.h\"|-|1"
  "toys/planted|scene.cpp|#include \"app/scene_table.h\"|-|1"
  "toys/planted|scene.cpp|#include \"tests/support/harness.h\"|-|1"
  "toys/planted|scene.cpp|#include <SDL2/SDL.h>|-|1"
  "toys/planted|scene.cpp|#include <SDL.h>|-|1"
  "games/planted-game|draw.cpp|#include <GLES3/gl3.h>|-|1"
  "toys/planted|body.cpp|#include <box2d/box2d.h>|-|1"
  "games/planted-game|ball.cpp|  #  include <btBulletDynamicsCommon.h>|-|1"
  "kit|overlay.cpp|#include \"hub/hub_scene.h\"|-|1"
  "kit|overlay.cpp|#include \"toys/planted/scene.h\"|-|1"
  "base|pool.h|#include \"kit/kit.h\"|-|1"
  "engine/core|world.cpp|#include \"base/singleton.h\"|-|1"
  "engine/core|world.cpp|  #include \"kit/kit.h\"|-|1"
  "hub|hub_scene.cpp|#include \"toys/planted/scene.h\"|-|1"
  "hub|hub_scene.cpp|#include \"app/scene_table.h\"|-|1"
  "app|main.cpp|#include \"tests/support/harness.h\"|-|1"
  "tests/app|table_test.cpp|#include \"bench/support/scene_bench.h\"|-|1"
  "bench/core|world_bench.cpp|#include \"tests/app/some_test.h\"|-|1"
  "toys/planted|scene.cpp|#include \"kit/kit.h\"|-|0"
  "toys/planted|scene.cpp|#include \"base/pooling/list_pool.h\"|-|0"
  "toys/planted|scene.cpp|#include \"engine/render/camera.h\"|-|0"
  "toys/planted|scene.cpp|#include \"toys/planted/art.h\"|-|0"
  "hub|hub_scene.cpp|#include \"kit/kit.h\"|-|0"
  "app|scene_table.h|#include \"hub/hub_scene.h\"|-|0"
  "tests/app|table_test.cpp|#include \"app/scene_table.h\"|-|0"
  "tests/toys/planted|planted_test.cpp|#include \"tests/support/harness.h\"|-|0"
  "bench/core|world_bench.cpp|#include \"tests/support/harness.h\"|-|0"
  "tools/painter|main.cpp|#include \"hub/art/app_logo.h\"|-|0"
  "toys/planted|scene.cpp|#include \"kit/kit.h\"|toy row|1"
  "toys/planted|scene.cpp|#include \"kit/kit.h\"|toy include|1"
  "toys/planted|scene.cpp|#include \"kit/kit.h\"|toy tests|1"
  "games/planted-game|rules.h|#include \"kit/arcade.h\"|game row|1"
  "games/planted-game|rules.h|#include \"kit/arcade.h\"|game tests|1")
foreach(c IN LISTS cases)
  string(REPLACE "|" ";" parts "${c}")
  list(GET parts 0 dir)
  list(GET parts 1 file)
  list(GET parts 2 line)
  list(GET parts 3 leftOut)
  list(GET parts 4 expected)
  file(REMOVE_RECURSE ${WORK})
  set(table "#include \"app/scene_table.h\"\n")
  if(NOT leftOut STREQUAL "toy include")
    string(APPEND table "#include \"toys/planted/scene.h\"\n")
  endif()
  string(APPEND table "#include \"games/planted-game/scene.h\"\n")
  if(NOT leftOut STREQUAL "toy row")
    string(APPEND table "        planted::entry(),\n")
  endif()
  if(NOT leftOut STREQUAL "game row")
    string(APPEND table "        planted_game::entry(),\n")
  endif()
  file(WRITE ${WORK}/app/scene_table.cpp "${table}")
  file(WRITE ${WORK}/toys/planted/scene.h "#pragma once\n")
  file(WRITE ${WORK}/games/planted-game/scene.h "#pragma once\n")
  if(NOT leftOut STREQUAL "toy tests")
    file(WRITE ${WORK}/tests/toys/planted/CMakeLists.txt "# tests\n")
  endif()
  if(NOT leftOut STREQUAL "game tests")
    file(WRITE ${WORK}/tests/games/planted-game/CMakeLists.txt "# tests\n")
  endif()
  file(WRITE ${WORK}/${dir}/${file} "${line}\n")
  execute_process(COMMAND sh ${check} ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL expected)
    message(FATAL_ERROR "scripts/check gave ${rc}, expected ${expected}, for '${line}' in ${dir}/${file}"
      " (left out: '${leftOut}'):\n${out}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
