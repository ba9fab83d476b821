# Runs the game headless on stand-in levels in a fresh data folder and checks the run:
#   GAME, DATA      the executable and the data folder to use
#   SECONDS         how long the run lasts
#   SCRIPT          optional scripted input (without one, the stand-ins press themselves)
#   EXPECTED        the file whose bytes the save file must have at the end
#   MIN_LEVELS      how many levels must have started
#   SDK_SETTINGS    optional settings of the vendor service stand-ins for this run
file(REMOVE_RECURSE "${DATA}")
if(SDK_SETTINGS)
  file(MAKE_DIRECTORY "${DATA}")
  configure_file("${SDK_SETTINGS}" "${DATA}/sdk-settings.json" COPYONLY)
endif()
set(args --headless --seconds ${SECONDS} --stand-in-levels --data-dir "${DATA}")
if(SCRIPT)
  list(APPEND args --script "${SCRIPT}")
endif()
execute_process(COMMAND "${GAME}" ${args} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the game exited with ${rc}:\n${out}\n${err}")
endif()
file(READ "${DATA}/save.mygame" save)
file(READ "${EXPECTED}" expected)
if(NOT save STREQUAL expected)
  message(FATAL_ERROR "save file differs:\n  got      ${save}\n  expected ${expected}")
endif()
file(READ "${DATA}/log.txt" log)
string(REGEX MATCHALL "Stand-in level for \"[A-Za-z]+\"" levels "${log}")
list(LENGTH levels played)
if(played LESS MIN_LEVELS)
  message(FATAL_ERROR "expected at least ${MIN_LEVELS} levels, saw ${played}:\n${log}")
endif()
message(STATUS "headless run: ${played} levels, save file as expected")
