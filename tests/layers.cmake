# Holds every target of the build to the layers, in two ways.
#
# Through its include path: a header of every layer is preprocessed against the include folders of
# every target, which must find the headers of the target itself and of the targets beneath it, and
# nothing above or beside it.
#
# Through its own folders: an include in quotes is looked for beside the file that has it before it
# is looked for on the path, so each include of each file is refused if it climbs out of the file's
# folder, or if, found beside the file, it names a file of a target that its own may not see. Every
# C++ file under src, hosts, tools and tests must belong to a target here.
#
# Run with -P, given COMPILER, PATHS (a file that sets each target's include folders), SOURCE (the
# project's folder) and WORK (a scratch folder).
cmake_minimum_required(VERSION 3.25)
include("${PATHS}")

set(everything_of_the_game "game cleaning hidden_object tile shell app engine engine_sdl")
set(tested "harness ${everything_of_the_game}")

# Each target: a header that its include path shows ("-" for none), its folders, and what it sees.
# A folder that ends in "/*" holds the files directly in it, and not those of its subfolders.
set(targets
    "engine | engine/scene/Node.h | src/engine |"
    "engine_sdl | engine/sdl/Window.h | src/engine/sdl | engine"
    "app | app/Design.h | src/app | engine"
    "shell | shell/Screen.h | src/shell | app engine"
    "cleaning | cleaning/Room.h | src/cleaning | shell app engine"
    "hidden_object | hidden_object/PlayArea.h | src/hidden_object | shell app engine"
    "tile | tile/Tile.h | src/tile | shell app engine"
    "game | routes.h | src/* | cleaning hidden_object tile shell app engine"
    "harness | harness/Harness.h | hosts/harness | ${everything_of_the_game}"
    "marblewick | - | hosts/desktop | ${everything_of_the_game}"
    "marblewick_jni | - | hosts/jni | ${everything_of_the_game}"
    "marblewick-drive | - | tools/drive | ${tested}"
    "marblewick-bench | bench/Floor.h | tools/bench | ${tested}"
    "marblewick-tune | - | tools/bake |"
    "test_support | support/Player.h | tests/support | ${tested}")
foreach(folder engine app shell cleaning hidden_object tile game)
    list(APPEND targets "${folder}-tests | - | tests/${folder} | test_support ${tested}")
endforeach()

set(failures 0)
macro(refuse message)
    message("${message}")
    math(EXPR failures "${failures} + 1")
endmacro()

# Splits a row of the table into target, header, folders and sees.
macro(read_row row)
    string(REPLACE "|" ";" fields "${row}")
    list(GET fields 0 target)
    list(GET fields 1 header)
    list(GET fields 2 folders)
    list(GET fields 3 sees)
    string(STRIP "${target}" target)
    string(STRIP "${header}" header)
    separate_arguments(folders)
    separate_arguments(sees)
endmacro()

# The target that a file belongs to: the one whose folder holds it most closely.
function(owner_of file result)
    set(best "")
    set(best_length -1)
    foreach(row IN LISTS targets)
        read_row("${row}")
        foreach(folder IN LISTS folders)
            set(holds FALSE)
            if(folder MATCHES "^(.*)/\\*$")
                set(folder "${CMAKE_MATCH_1}")
                cmake_path(GET file PARENT_PATH parent)
                if(parent STREQUAL "${SOURCE}/${folder}")
                    set(holds TRUE)
                endif()
            else()
                string(FIND "${file}" "${SOURCE}/${folder}/" at)
                if(at EQUAL 0)
                    set(holds TRUE)
                endif()
            endif()
            string(LENGTH "${folder}" length)
            if(holds AND length GREATER best_length)
                set(best "${target}")
                set(best_length ${length})
            endif()
        endforeach()
    endforeach()
    set(${result} "${best}" PARENT_SCOPE)
endfunction()

# By the include path.
foreach(row IN LISTS targets)
    read_row("${row}")
    list(TRANSFORM ${target} PREPEND "-I" OUTPUT_VARIABLE flags)
    set(including "${target}")
    set(including_sees "${sees}")
    foreach(other_row IN LISTS targets)
        read_row("${other_row}")
        if(header STREQUAL "-")
            continue()
        endif()
        if(target STREQUAL including OR target IN_LIST including_sees)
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
            refuse("${including} including ${header}: expected ${expected}, got ${outcome}")
        endif()
    endforeach()
endforeach()

# By the folders.
file(GLOB_RECURSE files LIST_DIRECTORIES false "${SOURCE}/src/*.cpp" "${SOURCE}/src/*.h" "${SOURCE}/hosts/*.cpp"
     "${SOURCE}/hosts/*.h" "${SOURCE}/tools/*.cpp" "${SOURCE}/tools/*.h" "${SOURCE}/tests/*.cpp" "${SOURCE}/tests/*.h")
list(FILTER files EXCLUDE REGEX "/node_modules/")
foreach(file IN LISTS files)
    file(RELATIVE_PATH shown "${SOURCE}" "${file}")
    owner_of("${file}" including)
    if(NOT including)
        refuse("${shown} belongs to no target that this check knows")
        continue()
    endif()
    foreach(row IN LISTS targets)
        read_row("${row}")
        if(target STREQUAL including)
            set(including_sees "${sees}")
        endif()
    endforeach()

    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    cmake_path(GET file PARENT_PATH beside)
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" name "${line}")
        if(name MATCHES "(^|/)\\.\\.(/|$)")
            refuse("${shown} includes \"${name}\", which climbs out of its folder")
            continue()
        endif()
        cmake_path(SET found NORMALIZE "${beside}/${name}")
        if(NOT EXISTS "${found}")
            continue()
        endif()
        owner_of("${found}" included)
        if(NOT included)
            refuse("${shown} includes \"${name}\", beside it, which belongs to no target")
        elseif(NOT included STREQUAL including AND NOT included IN_LIST including_sees)
            refuse("${shown} includes \"${name}\", beside it, which is of ${included}, and ${including} may not see it")
        endif()
    endforeach()
endforeach()

if(failures)
    message(FATAL_ERROR "${failures} of the files and their includes did not keep to the layers")
endif()
