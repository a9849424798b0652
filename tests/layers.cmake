# Preprocesses a one-line file against the include path of a layer, and checks that what the layer
# may include is found and what lies above or beside it is not. Run with -P, given COMPILER, PATHS
# (a file that sets each layer's include folders) and WORK (a scratch folder).
include("${PATHS}")

# layer, include, whether it is found
set(cases
    "engine engine/scene/Node.h found"
    "engine app/Design.h missing"
    "app shell/Screen.h missing"
    "shell cleaning/Room.h missing"
    "tile shell/Screen.h found"
    "cleaning tile/Tile.h missing"
    "tile hidden_object/PlayArea.h missing"
    "hidden_object cleaning/Room.h missing"
    "tile routes.h missing"
    "game routes.h found"
    "harness harness/Harness.h found")

set(failures 0)
foreach(case IN LISTS cases)
    separate_arguments(case)
    list(GET case 0 layer)
    list(GET case 1 header)
    list(GET case 2 expected)
    list(TRANSFORM ${layer} PREPEND "-I" OUTPUT_VARIABLE flags)
    file(WRITE "${WORK}/probe.cpp" "#include \"${header}\"\n")
    execute_process(COMMAND "${COMPILER}" -std=c++20 -E ${flags} probe.cpp -o probe.i
                    WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE result ERROR_VARIABLE errors)
    if(result EQUAL 0)
        set(outcome found)
    elseif(errors MATCHES "${header}")
        set(outcome missing)
    else()
        set(outcome "an error of another kind:\n${errors}")
    endif()
    if(NOT outcome STREQUAL expected)
        message("${layer} including ${header}: expected ${expected}, got ${outcome}")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()

if(failures)
    message(FATAL_ERROR "${failures} of the includes did not keep to the layers")
endif()
