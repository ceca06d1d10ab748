# SPDX-License-Identifier: GPL-3.0-or-later
# The layout's rules (docs/layout.md): each folder of the program includes only the headers of
# the folders it may use, so that every dependency points one way. Run by every build
# (cmake -DSOURCE_DIR=... -P cmake/Layout.cmake) and at configure time; a header of a folder
# not allowed stops the build with the file and the line.
#
# "FOLDER: ALLOWED..." — a file is ruled by the longest FOLDER its path starts with.
set(rules
    "core: core"
    "assets: core assets"
    "ui/language: core ui/language"
    "ui/desktop: core ui/desktop"
    "ui/kit: core assets ui/language ui/desktop ui/kit"
    "ui/accessibility: core ui/desktop ui/kit ui/accessibility"
    "ui/files: core assets ui/language ui/desktop ui/kit ui/accessibility ui/files"
    "dialogs: core assets ui dialogs"
    "results: core assets ui results"
    "questionnaire: core assets ui dialogs results questionnaire"
    "app: core assets ui dialogs results questionnaire app"
)

if(NOT SOURCE_DIR)
    set(SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/..)
endif()
set(faults "")
file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR}
     ${SOURCE_DIR}/core/*.cpp ${SOURCE_DIR}/core/*.h ${SOURCE_DIR}/assets/*.cpp
     ${SOURCE_DIR}/assets/*.h ${SOURCE_DIR}/ui/*.cpp ${SOURCE_DIR}/ui/*.h
     ${SOURCE_DIR}/dialogs/*.cpp ${SOURCE_DIR}/dialogs/*.h ${SOURCE_DIR}/results/*.cpp
     ${SOURCE_DIR}/results/*.h ${SOURCE_DIR}/questionnaire/*.cpp ${SOURCE_DIR}/questionnaire/*.h
     ${SOURCE_DIR}/app/*.cpp ${SOURCE_DIR}/app/*.h)
foreach(file ${files})
    set(best "")
    set(allowed "")
    foreach(rule ${rules})
        string(REGEX MATCH "^([^:]+): (.*)$" _ "${rule}")
        set(folder ${CMAKE_MATCH_1})
        string(REPLACE " " ";" uses "${CMAKE_MATCH_2}")
        string(LENGTH "${folder}" length)
        string(LENGTH "${best}" best_length)
        string(FIND "${file}" "${folder}/" at)
        if(at EQUAL 0 AND length GREATER best_length)
            set(best ${folder})
            set(allowed ${uses})
        endif()
    endforeach()
    file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^#include \"[a-z_]+/")
    foreach(line ${includes})
        string(REGEX MATCH "\"(.+)/[^/]+\"" _ "${line}")
        set(used ${CMAKE_MATCH_1})
        set(ok FALSE)
        foreach(folder ${allowed})
            string(FIND "${used}/" "${folder}/" at)
            if(at EQUAL 0)
                set(ok TRUE)
            endif()
        endforeach()
        if(NOT ok)
            string(APPEND faults "\n  ${file}: ${line} (${best}/ may use: ${allowed})")
        endif()
    endforeach()
endforeach()
if(faults)
    message(FATAL_ERROR "A dependency runs against the layout (docs/layout.md):${faults}")
endif()
