# A bot run killed (SIGKILL) at random moments and started again on the same data folder
# never goes back a level and ends where an unbroken run of the same length ends.
#   GAME, CONTENT, DATA   the executable, the content folder, a scratch folder
#   LEVELS                levels of the whole run
#   KILLS                 how many runs are killed
#   SEED                  optional: the seed of the kill moments (random when not given)
# Levels are all played to win, so that each one moves the save on by one and a restarted
# run knows how many are left from the save alone.
set(bot_args --bot --seed 1 --lose-every 0 --content "${CONTENT}")

function(saved_level data out)
  set(level 0)
  if(EXISTS "${data}/save.mygame")
    file(READ "${data}/save.mygame" save)
    string(JSON level ERROR_VARIABLE bad GET "${save}" Level)
    if(bad)
      message(FATAL_ERROR "the save is no whole record after a kill (${bad}): ${save}")
    endif()
  endif()
  set(${out} ${level} PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${DATA}")
execute_process(COMMAND "${GAME}" ${bot_args} --levels ${LEVELS} --data-dir "${DATA}/unbroken"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the unbroken run exited with ${rc}:\n${out}\n${err}")
endif()
saved_level("${DATA}/unbroken" target)

if(NOT DEFINED SEED)
  string(RANDOM LENGTH 6 ALPHABET 0123456789 SEED)
endif()
string(RANDOM LENGTH 1 ALPHABET 0 RANDOM_SEED ${SEED} unused)
message(STATUS "kill moments from seed ${SEED} (-DSEED=${SEED} repeats them)")

set(data "${DATA}/killed")
set(level 0)
set(kills 0)
set(runs 0)
while(level LESS target)
  math(EXPR left "${target} - ${level}")
  if(kills LESS KILLS)
    # 0.8 to 3.5 s of wall time: past the start, somewhere in the play.
    string(RANDOM LENGTH 2 ALPHABET 0123456789 tenths)
    math(EXPR tenths "8 + ${tenths} % 28")
    math(EXPR whole "${tenths} / 10")
    math(EXPR frac "${tenths} % 10")
    execute_process(COMMAND timeout -s KILL ${whole}.${frac} "${GAME}" ${bot_args} --levels ${left} --data-dir "${data}"
                    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
    math(EXPR kills "${kills} + 1")
    set(how "killed after ${whole}.${frac} s (exit ${rc})")
  else()
    execute_process(COMMAND "${GAME}" ${bot_args} --levels ${left} --data-dir "${data}"
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "the run after ${kills} kills exited with ${rc}:\n${out}\n${err}")
    endif()
    set(how "played to its end")
  endif()
  saved_level("${data}" now)
  message(STATUS "run ${runs}: ${how}, save at level ${now}")
  if(now LESS level)
    message(FATAL_ERROR "the save went back from level ${level} to ${now} (${how})")
  endif()
  set(level ${now})
  math(EXPR runs "${runs} + 1")
  if(runs GREATER 40)
    message(FATAL_ERROR "the save stays at level ${level} of ${target}")
  endif()
endwhile()
if(NOT level EQUAL target)
  message(FATAL_ERROR "after ${kills} kills the save is at level ${level}, the unbroken run at ${target}")
endif()
message(STATUS "${kills} kills: the save ends at level ${level}, as the unbroken run")
