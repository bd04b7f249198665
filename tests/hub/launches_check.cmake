# The program itself, twice on one data directory: the launch counter ends at 3 and the
# player data is the default text; a damaged player data text is kept aside.
#   cmake -DCALMBOX=<program> -DDATA=<dir> -P launches_check.cmake
set(default_text [=[{"info":{"touch":true,"vibrate":true,"soundnumber":1.0,"musicnumber":1.0},"inventory":{"potion":0,"dicFavorites":{},"dicRecents":{}}}]=])

function(run_calmbox dir)
  execute_process(COMMAND ${CALMBOX} --headless --frames 5 --data-dir ${dir} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "calmbox exited with ${rc}")
  endif()
endfunction()

function(expect_pref dir key expected)
  file(READ ${dir}/preferences.json text)
  string(JSON value ERROR_VARIABLE err GET "${text}" "${key}")
  if(err OR NOT value STREQUAL expected)
    message(FATAL_ERROR "${key} is '${value}' (${err}), expected '${expected}'")
  endif()
endfunction()

file(REMOVE_RECURSE ${DATA})
run_calmbox(${DATA}/two)
run_calmbox(${DATA}/two)
expect_pref(${DATA}/two NowSesion 3)
expect_pref(${DATA}/two DataPlayer "${default_text}")

file(MAKE_DIRECTORY ${DATA}/damaged)
file(WRITE ${DATA}/damaged/preferences.json [=[{"DataPlayer": "{\"info\":{\"touch\":"}]=])
run_calmbox(${DATA}/damaged)
expect_pref(${DATA}/damaged DataPlayer "${default_text}")
expect_pref(${DATA}/damaged DataPlayer.damaged [=[{"info":{"touch":]=])
