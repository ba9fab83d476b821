# Runs the game headless from a given local time in a Berlin zone, two days before the
# change to summer time, then lists the pending reminders, and checks both:
#   GAME, DATA   the executable and the data folder to use
# The listing must hold 76 to 80 reminders on the hour, the weekend after the change at
# its usual local hours, and the analytics file "level_start" and, after the first win,
# "level_complete" with "timeplayed".
file(REMOVE_RECURSE "${DATA}")
set(ENV{TZ} "CET-1CEST,M3.5.0,M10.5.0/3")
execute_process(COMMAND "${GAME}" --headless --seconds 10 --stand-in-levels --data-dir "${DATA}"
                        --wall-clock 2026-03-27T09:30:00
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the game exited with ${rc}: ${err}")
endif()
execute_process(COMMAND "${GAME}" --list-notifications --data-dir "${DATA}" RESULT_VARIABLE rc OUTPUT_VARIABLE list)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "--list-notifications exited with ${rc}:\n${list}")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${list}")
list(LENGTH lines count)
if(count LESS 76 OR count GREATER 80)
  message(FATAL_ERROR "expected 76 to 80 reminders, listed ${count}:\n${list}")
endif()
foreach(expected "2026-03-28 11:00  Sat  Phone Tales  " "2026-03-29 11:00  Sun  Phone Tales  "
                 "2026-03-29 22:00  Sun  Phone Tales  " "2026-03-30 15:00  Mon  Phone Tales  ")
  string(FIND "${list}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no reminder \"${expected}\" in:\n${list}")
  endif()
endforeach()
file(READ "${DATA}/analytics.jsonl" analytics)
foreach(expected "\"event\":\"level_start\"" "\"event\":\"level_complete\"" "\"timeplayed\":")
  string(FIND "${analytics}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no ${expected} in analytics.jsonl:\n${analytics}")
  endif()
endforeach()
message(STATUS "reminders listed: ${count}")
