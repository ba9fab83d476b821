# SIGTERM in the middle of a headless run ends it cleanly: exit 0, the quit notice goes out
# (the save is written) and the log says why the run ended.
#   GAME, DATA   the executable and the data folder to use
file(REMOVE_RECURSE "${DATA}")
# A run far longer than the signal's delay: only the signal can end it.
execute_process(COMMAND timeout --preserve-status -s TERM -k 10 3 "${GAME}" --headless --seconds 1000000
                        --stand-in-levels --data-dir "${DATA}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the game exited with ${rc} after SIGTERM:\n${out}\n${err}")
endif()
file(READ "${DATA}/log.txt" log)
if(NOT log MATCHES "Quit signal: the run ends as when the app is closed")
  message(FATAL_ERROR "the run did not end through the quit signal:\n${log}")
endif()
file(READ "${DATA}/save.mygame" save)
if(NOT save MATCHES "^{\"Level\":[0-9]+,.*\"LevelByGameTypes\":{.*}}$")
  message(FATAL_ERROR "the save is no whole record after SIGTERM: ${save}")
endif()
message(STATUS "SIGTERM: clean exit, save written (${save})")
