# The layer check: reads every #include under ROOT and fails when a layer includes one
# above it. Run as  cmake -DROOT=<tree> [-DEXPECT=<n>] -P CheckLayers.cmake
#   - engine/ never includes game/ or app/;
#   - an engine folder includes only folders of its rank or below (table below);
#   - game/ never includes SDL, Box2D, Bullet or POSIX headers, and its folders keep
#     their own order;
# With EXPECT, the check passes when it finds exactly that many violations (the planted
# tree of the tests).
cmake_minimum_required(VERSION 3.25)

# Rank of each folder; a folder may include its own rank and below. A new folder gets a
# rank here before its first file.
set(ENGINE_RANK_base 0)
set(ENGINE_RANK_platform 1)
set(ENGINE_RANK_time 1)
set(ENGINE_RANK_data 1)
set(ENGINE_RANK_input 2)
set(ENGINE_RANK_core 3)
set(ENGINE_RANK_sequence 3)
set(ENGINE_RANK_tween 3)
set(ENGINE_RANK_render 4)
set(ENGINE_RANK_audio 4)
set(ENGINE_RANK_ui 5)
set(ENGINE_RANK_physics2d 5)
set(ENGINE_RANK_physics3d 5)
set(ENGINE_RANK_backend 5)  # platform events driving the world
set(ENGINE_RANK_sdk 6)

set(GAME_RANK_events 0)
set(GAME_RANK_flow 1)
set(GAME_RANK_save 2)
set(GAME_RANK_input 2)
set(GAME_RANK_services 2)
set(GAME_RANK_notifications 2)
set(GAME_RANK_pools 2)
set(GAME_RANK_audio 3)
set(GAME_RANK_ads 3)
set(GAME_RANK_effects 3)
set(GAME_RANK_ui 4)
set(GAME_RANK_chat 5)
set(GAME_RANK_puzzles 5)
set(GAME_RANK_minigames 5)
set(GAME_RANK_boot 6)
set(GAME_RANK_ 7)  # files directly in game/: the game's setup

# Platform headers the game must reach through the engine instead.
set(FORBIDDEN_IN_GAME
    "^SDL" "^box2d/" "^btBullet" "^BulletCollision/" "^BulletDynamics/" "^LinearMath/"
    "^unistd\\.h$" "^fcntl\\.h$" "^sys/" "^pthread\\.h$" "^dirent\\.h$" "^dlfcn\\.h$" "^poll\\.h$"
    "^termios\\.h$" "^arpa/" "^netinet/" "^netdb\\.h$" "^spawn\\.h$" "^signal\\.h$" "^pwd\\.h$"
    "^cxxabi\\.h$")

if(NOT ROOT)
  message(FATAL_ERROR "CheckLayers: give the tree with -DROOT=<folder>")
endif()

set(violations 0)
macro(violation text)
  message(STATUS "layer violation: ${text}")
  math(EXPR violations "${violations} + 1")
endmacro()

# "engine/core/World.h" -> folder "core"; a file directly in the layer -> "".
function(folder_of path layer out)
  string(REGEX MATCH "^${layer}/([^/]+)/" m "${path}")
  if(m)
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

function(rank_of layer folder out)
  string(TOUPPER "${layer}" L)
  if(DEFINED ${L}_RANK_${folder})
    set(${out} "${${L}_RANK_${folder}}" PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

foreach(layer engine game)
  file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/${layer}/*.h" "${ROOT}/${layer}/*.cpp")
  foreach(src IN LISTS sources)
    folder_of("${src}" ${layer} here)
    rank_of(${layer} "${here}" hereRank)
    if(hereRank STREQUAL "")
      violation("${src}: the folder ${layer}/${here} has no rank: give it one in tests/layers/CheckLayers.cmake")
      continue()
    endif()
    file(STRINGS "${ROOT}/${src}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*$" "\\1" inc "${line}")
      if(layer STREQUAL "engine" AND inc MATCHES "^(game|app)/")
        violation("${src} includes ${inc}: the engine knows nothing of the game")
      elseif(inc MATCHES "^${layer}/")
        folder_of("${inc}" ${layer} there)
        rank_of(${layer} "${there}" thereRank)
        if(thereRank STREQUAL "")
          violation("${src} includes ${inc}: the folder ${layer}/${there} has no rank")
        elseif(thereRank GREATER hereRank)
          violation("${src} includes ${inc}: ${layer}/${here} sits below ${layer}/${there}")
        endif()
      elseif(layer STREQUAL "game")
        foreach(pattern IN LISTS FORBIDDEN_IN_GAME)
          if(inc MATCHES "${pattern}")
            violation("${src} includes <${inc}>: the game reaches the platform through engine/ only")
          endif()
        endforeach()
      endif()
    endforeach()
  endforeach()
endforeach()

if(DEFINED EXPECT)
  if(NOT violations EQUAL EXPECT)
    message(FATAL_ERROR "CheckLayers: expected ${EXPECT} violations in ${ROOT}, found ${violations}")
  endif()
  message(STATUS "CheckLayers: the ${violations} planted violations were found")
elseif(violations GREATER 0)
  message(FATAL_ERROR "CheckLayers: ${violations} layer violations")
else()
  message(STATUS "CheckLayers: no layer violations")
endif()
