# SPDX-License-Identifier: GPL-3.0-or-later
# What the targets of this tree build with, as usage requirements rather than flags for the whole
# directory tree: qeva_warnings holds the compiler's warnings (errors with QEVA_WERROR), and
# qeva_sanitizers, with QEVA_SANITIZE, AddressSanitizer and UndefinedBehaviorSanitizer for the
# compile and the link. qeva_target() gives a target both; qeva_program_target() is for the
# program's own code, which also makes no QString from a bare char array.
add_library(qeva_warnings INTERFACE)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(qeva_warnings INTERFACE -Wall -Wextra $<$<BOOL:${QEVA_WERROR}>:-Werror>)
elseif(MSVC)
    target_compile_options(qeva_warnings INTERFACE /W4 $<$<BOOL:${QEVA_WERROR}>:/WX>)
endif()

add_library(qeva_sanitizers INTERFACE)
if(QEVA_SANITIZE)
    target_compile_options(qeva_sanitizers INTERFACE -fsanitize=address,undefined
                           -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(qeva_sanitizers INTERFACE -fsanitize=address,undefined)
endif()

function(qeva_target target)
    target_link_libraries(${target} PRIVATE qeva_warnings qeva_sanitizers)
    # The program's libraries are built into its module too (app/), which needs position
    # independent code; Qt 6.4 asks for it of every user, Qt 6.8 no longer does.
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
endfunction()

# A target's resources: the object libraries qt_add_resources() makes for them go into the
# program's module with the target, but Qt 6.8 gives them neither the target's position
# independence nor Qt's own (6.4 asked it of every user of Qt): a sanitized build's module then
# fails to link.
function(qeva_resources target name)
    qt_add_resources(${target} ${name} ${ARGN} OUTPUT_TARGETS made)
    if(made)
        set_target_properties(${made} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    endif()
endfunction()

# Every text a person reads goes through tr(): no QString is made from a bare char array.
function(qeva_program_target target)
    qeva_target(${target})
    target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII)
    # Each function and datum in a section of its own, so that the linker can drop the unused.
    if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        target_compile_options(${target} PRIVATE -ffunction-sections -fdata-sections)
    endif()
endfunction()

# A program as small as the linker can make it: unused code dropped and the relative
# relocations packed, so that less of the binary is read and touched at start.
function(qeva_lean_executable target)
    if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND NOT APPLE)
        target_link_options(${target} PRIVATE LINKER:--gc-sections LINKER:-z,pack-relative-relocs)
    endif()
endfunction()

# A module that the program opens itself: in a folder below the program's own library folder,
# which the dynamic linker does not search (so the package needs no ldconfig call), the same
# path kept in the build relative to the programs' folder. Only what the module marks for export
# is seen from outside, and the C library is linked by name, as Debian expects of every shared
# object. `where` receives the module's path relative to the programs' folder.
function(qeva_module target where)
    include(GNUInstallDirs)
    set(folder ${CMAKE_INSTALL_LIBDIR}/qeva/modules)
    target_link_options(${target} PRIVATE LINKER:--no-as-needed)
    set_target_properties(${target} PROPERTIES
        LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${folder}
        CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    install(TARGETS ${target} LIBRARY DESTINATION ${folder} NAMELINK_SKIP)
    set(file ${CMAKE_SHARED_LIBRARY_PREFIX}${target}${CMAKE_SHARED_LIBRARY_SUFFIX})
    file(RELATIVE_PATH relative ${CMAKE_INSTALL_FULL_BINDIR}
         ${CMAKE_INSTALL_PREFIX}/${folder}/${file})
    set(${where} "${relative}" PARENT_SCOPE)
endfunction()
