# qeva as a desktop program: the binary, its desktop entry, its icon in the hicolor theme and
# its AppStream metainfo, each in its standard place; `cpack` packs the same as a .deb.
include(GNUInstallDirs)

set(QEVA_APP_ID org.example.qeva)
set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

install(TARGETS qeva RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${packaging}/${QEVA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging}/${QEVA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon theme takes PNGs; the program's own 32 x 32 icon is a Windows icon.
qt_add_executable(qeva_icon_png ${packaging}/IconPng.cpp)
set_target_properties(qeva_icon_png PROPERTIES WIN32_EXECUTABLE OFF MACOSX_BUNDLE OFF)
target_link_libraries(qeva_icon_png PRIVATE Qt6::Gui)
set(icon32 ${CMAKE_CURRENT_BINARY_DIR}/packaging/${QEVA_APP_ID}.png)
add_custom_command(OUTPUT ${icon32}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/packaging
    # A sanitizer build runs the tool too; Qt's plug-in loader keeps what it loads.
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:qeva_icon_png> ${PROJECT_SOURCE_DIR}/assets/icon.ico ${icon32}
    DEPENDS qeva_icon_png ${PROJECT_SOURCE_DIR}/assets/icon.ico
    COMMENT "Rendering the 32 x 32 desktop icon")
add_custom_target(qeva_desktop_icon ALL DEPENDS ${icon32})
install(FILES ${icon32} DESTINATION ${icons}/32x32/apps)
# The larger renditions that the artwork provides.
foreach(rendition "64x64;assets/hidpi/icon@2x.png" "256x256;assets/desktop/qeva.png")
    list(GET rendition 0 size)
    list(GET rendition 1 file)
    install(FILES ${PROJECT_SOURCE_DIR}/${file} DESTINATION ${icons}/${size}/apps
            RENAME ${QEVA_APP_ID}.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME qeva)
set(CPACK_PACKAGE_VENDOR Orvo)
set(CPACK_PACKAGE_CONTACT "Tobias Wrenfield <qeva@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://qeva.example.org)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "QEVA asks 70 short questions with two possible completions each, lets you move between them, save a half-finished questionnaire and load it again, and shows the result as four two-ended bar scales and a four-letter type code.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The libraries come from dpkg-shlibdeps; the faces that the windows' texts were fitted to
# are no library, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)
include(CPack)
