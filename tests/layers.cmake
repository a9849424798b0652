# Preprocesses a header of every layer against the include path of every layer, and checks that a
# layer finds its own headers and those of the layers beneath it, and nothing above or beside it.
# Run with -P, given COMPILER, PATHS (a file that sets each layer's include folders) and WORK (a
# scratch folder).
cmake_minimum_required(VERSION 3.25)
include("${PATHS}")

# Each layer, a header of its own, and the layers beneath it. Only the hosts see the SDL back end.
set(layers
    "engine engine/scene/Node.h"
    "engine_sdl engine/sdl/Window.h engine"
    "app app/Design.h engine"
    "shell shell/Screen.h app engine"
    "cleaning cleaning/Room.h shell app engine"
    "hidden_object hidden_object/PlayArea.h shell app engine"
    "tile tile/Tile.h shell app engine"
    "game routes.h cleaning hidden_object tile shell app engine"
    "harness harness/Harness.h game cleaning hidden_object tile shell app engine engine_sdl")

set(failures 0)
foreach(including IN LISTS layers)
    separate_arguments(including)
    list(POP_FRONT including layer)
    list(REMOVE_AT including 0)
    list(TRANSFORM ${layer} PREPEND "-I" OUTPUT_VARIABLE flags)
    foreach(included IN LISTS layers)
        separate_arguments(included)
        list(GET included 0 other)
        list(GET included 1 header)
        if(other STREQUAL layer OR other IN_LIST including)
            set(expected found)
        else()
            set(expected missing)
        endif()
        file(WRITE "${WORK}/probe.cpp" "#include \"${header}\"\n")
        execute_process(COMMAND "${COMPILER}" -std=c++20 -E ${flags} probe.cpp -o probe.i
                        WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE result ERROR_VARIABLE errors)
        if(result EQUAL 0)
            set(outcome found)
        elseif(errors MATCHES "${header}: No such file")
            set(outcome missing)
        else()
            set(outcome "an error of another kind:\n${errors}")
        endif()
        if(NOT outcome STREQUAL expected)
            message("${layer} including ${header}: expected ${expected}, got ${outcome}")
            math(EXPR failures "${failures} + 1")
        endif()
    endforeach()
endforeach()

if(failures)
    message(FATAL_ERROR "${failures} of the includes did not keep to the layers")
endif()
