# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a file of the base layer (ui/, platform/, content/) includes a header of a
# window folder: the base must build and be tested without the windows.
# Run as: cmake -DSOURCE_DIR=<tree> -P base_includes_check.cmake
set(found "")
foreach(layer IN ITEMS ui platform content)
    file(GLOB_RECURSE files "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
    foreach(f IN LISTS files)
        file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"(app|lesson_window|tasks_window|appearance|settings|check)/")
        foreach(line IN LISTS lines)
            file(RELATIVE_PATH shown "${SOURCE_DIR}" "${f}")
            string(APPEND found "  ${shown}: ${line}\n")
        endforeach()
    endforeach()
endforeach()
if(found)
    message(FATAL_ERROR "The base layer includes window folders:\n${found}")
endif()
message(STATUS "The base layer includes no window folder.")
