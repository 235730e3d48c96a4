# SPDX-License-Identifier: GPL-3.0-or-later
# Installing Pellatra like any other desktop program: `cmake --install` into
# any prefix, and a Debian package with `cpack -G DEB`.
#
#   <prefix>/bin/pellatra
#   <prefix>/lib/<multiarch>/pellatra/libpellatra-<module>.so (charts, help, update)
#   <prefix>/share/pellatra/help/KTLV.qhc, KTLV.qch
#   <prefix>/share/applications/<id>.desktop
#   <prefix>/share/mime/packages/pellatra.xml
#   <prefix>/share/metainfo/<id>.metainfo.xml
#   <prefix>/share/icons/hicolor/{scalable,NxN}/apps/pellatra.{svg,png}
#   <prefix>/share/man/man1/pellatra.1.gz
#   <prefix>/share/doc/pellatra/copyright, changelog.gz
include(GNUInstallDirs)

# The program looks for the desktop entry under this id, so it is read from
# the header rather than written twice.
file(STRINGS ${CMAKE_SOURCE_DIR}/common/ProgramPaths.h PELLATRA_DESKTOP_ID_LINE
     REGEX "kDesktopId\\[\\] = \"[^\"]+\"")
string(REGEX REPLACE ".*\"([^\"]+)\".*" "\\1" PELLATRA_DESKTOP_ID "${PELLATRA_DESKTOP_ID_LINE}")
if(NOT PELLATRA_DESKTOP_ID)
  message(FATAL_ERROR "kDesktopId not found in common/ProgramPaths.h")
endif()

set(PELLATRA_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/pellatra)
# The installed program finds its data from its own folder, so a prefix
# moved as a whole (DESTDIR, a relocated package) still works.
file(RELATIVE_PATH PELLATRA_DATA_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/pellatra)
set_property(SOURCE ${CMAKE_SOURCE_DIR}/common/ProgramPaths.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS PELLATRA_INSTALL_DATA_FROM_BIN="${PELLATRA_DATA_FROM_BIN}")
# The modules are the program's own, in a folder of its own under the
# library folder, found the same way.
# Under the multiarch folder where there is one, as Debian keeps a program's
# private libraries: not in a folder the library cache reads.
if(CMAKE_INSTALL_LIBDIR STREQUAL "lib" AND CMAKE_LIBRARY_ARCHITECTURE)
  set(PELLATRA_INSTALL_MODULEDIR lib/${CMAKE_LIBRARY_ARCHITECTURE}/pellatra)
else()
  set(PELLATRA_INSTALL_MODULEDIR ${CMAKE_INSTALL_LIBDIR}/pellatra)
endif()
file(RELATIVE_PATH PELLATRA_MODULES_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${PELLATRA_INSTALL_MODULEDIR})
set_property(SOURCE ${CMAKE_SOURCE_DIR}/common/LazyModule.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS PELLATRA_INSTALL_MODULES_FROM_BIN="${PELLATRA_MODULES_FROM_BIN}")

# PNG sizes of the icon, rendered from the SVG so that they never drift;
# the smallest has a drawing of its own, on its pixel grid.
set(PELLATRA_ICON_SIZES 16 22 24 32 48 64 128 256)
set(PELLATRA_ICON_SIZES_LARGE ${PELLATRA_ICON_SIZES})
list(REMOVE_ITEM PELLATRA_ICON_SIZES_LARGE 16)
set(PELLATRA_ICON_DIR ${CMAKE_BINARY_DIR}/packaging/icons)
add_executable(pellatra_render_icon ${CMAKE_SOURCE_DIR}/packaging/render_icon.cpp)
target_link_libraries(pellatra_render_icon PRIVATE Qt6::Gui Qt6::Svg)
set(PELLATRA_ICON_PNGS)
foreach(size IN LISTS PELLATRA_ICON_SIZES)
  list(APPEND PELLATRA_ICON_PNGS ${PELLATRA_ICON_DIR}/${size}x${size}/apps/pellatra.png)
endforeach()
add_custom_command(
  OUTPUT ${PELLATRA_ICON_PNGS}
  COMMAND pellatra_render_icon ${CMAKE_SOURCE_DIR}/resources/pellatra.svg ${PELLATRA_ICON_DIR}
          ${PELLATRA_ICON_SIZES_LARGE}
  COMMAND pellatra_render_icon ${CMAKE_SOURCE_DIR}/packaging/pellatra-16.svg ${PELLATRA_ICON_DIR} 16
  DEPENDS pellatra_render_icon ${CMAKE_SOURCE_DIR}/resources/pellatra.svg
          ${CMAKE_SOURCE_DIR}/packaging/pellatra-16.svg
  COMMENT "Rendering the application icon"
  VERBATIM)
add_custom_target(pellatra_icons ALL DEPENDS ${PELLATRA_ICON_PNGS})

# The manual page and the changelog, compressed as Debian installs them;
# -n keeps the time stamp out, so two builds give the same bytes.
find_program(PELLATRA_GZIP gzip REQUIRED)
set(PELLATRA_DOC_STAGE ${CMAKE_BINARY_DIR}/packaging/doc)
configure_file(${CMAKE_SOURCE_DIR}/packaging/pellatra.1.in ${PELLATRA_DOC_STAGE}/pellatra.1 @ONLY)
add_custom_command(
  OUTPUT ${PELLATRA_DOC_STAGE}/pellatra.1.gz ${PELLATRA_DOC_STAGE}/changelog.gz
  COMMAND ${PELLATRA_GZIP} -9n -c ${PELLATRA_DOC_STAGE}/pellatra.1 > ${PELLATRA_DOC_STAGE}/pellatra.1.gz
  COMMAND ${PELLATRA_GZIP} -9n -c ${CMAKE_SOURCE_DIR}/packaging/changelog >
          ${PELLATRA_DOC_STAGE}/changelog.gz
  DEPENDS ${PELLATRA_DOC_STAGE}/pellatra.1 ${CMAKE_SOURCE_DIR}/packaging/changelog
  COMMENT "Compressing the manual page and the changelog")
add_custom_target(pellatra_docs ALL DEPENDS ${PELLATRA_DOC_STAGE}/pellatra.1.gz
                                            ${PELLATRA_DOC_STAGE}/changelog.gz)

install(TARGETS pellatra RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS ${PELLATRA_MODULES} LIBRARY DESTINATION ${PELLATRA_INSTALL_MODULEDIR}
        NAMELINK_SKIP)
install(FILES ${CMAKE_BINARY_DIR}/KTLV.qhc ${CMAKE_BINARY_DIR}/KTLV.qch
        DESTINATION ${PELLATRA_INSTALL_DATADIR}/help)
install(FILES ${CMAKE_SOURCE_DIR}/resources/pellatra.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS PELLATRA_ICON_SIZES)
  install(FILES ${PELLATRA_ICON_DIR}/${size}x${size}/apps/pellatra.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/packaging/pellatra-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME pellatra.xml)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/pellatra.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo RENAME ${PELLATRA_DESKTOP_ID}.metainfo.xml)
install(FILES ${PELLATRA_DOC_STAGE}/pellatra.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# Debian's place, named after the package (GNUInstallDirs' DOCDIR would use
# the project's capitalised name).
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${PELLATRA_DOC_STAGE}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pellatra)

# The desktop entry names the program by its full path, which is known only
# when installing (`cmake --install --prefix` may choose another prefix), so
# it is written then; so are the desktop's caches when installing straight
# onto this machine.
install(CODE "
  set(PELLATRA_DESKTOP_TEMPLATE \"${CMAKE_SOURCE_DIR}/packaging/pellatra.desktop.in\")
  set(PELLATRA_DESKTOP_STAGE \"${CMAKE_BINARY_DIR}/packaging/${PELLATRA_DESKTOP_ID}.desktop\")
  set(PELLATRA_INSTALL_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
  set(PELLATRA_INSTALL_DATADIR \"${CMAKE_INSTALL_DATADIR}\")
")
install(SCRIPT ${CMAKE_SOURCE_DIR}/cmake/InstallDesktopEntry.cmake)

# ---------------------------------------------------------------- Debian package
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pellatra)
set(CPACK_PACKAGE_VENDOR "Corvane")
set(CPACK_PACKAGE_CONTACT "Corvane <support@corvane.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.corvane.example/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Real estate and mortgage calculators")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# CPack puts the summary first and indents these lines itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Ten calculators in one window for people who buy, finance, refinance or\n"
    "sell a home: a quick loan solver, a mortgage qualifier, a loan spread grid,\n"
    "an amortization schedule, closing costs, refinancing, rent vs. buy,\n"
    "biweekly payments, prepayment and a home seller's proceeds, with scenario\n"
    "files, printed reports and help.")
string(REPLACE ";" "" CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}")
# dpkg-shlibdeps names the libraries the program links, with the versions
# their symbols need; what it cannot see is loaded at run time: the SVG
# plugins (icons), the SQLite driver of the help engine and the report font.
set(PELLATRA_DEB_DEPENDS "libqt6svg6 (>= 6.4)" "libqt6sql6-sqlite (>= 6.4)" "fonts-liberation")
find_program(PELLATRA_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(PELLATRA_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  foreach(module core gui widgets printsupport network charts help)
    list(APPEND PELLATRA_DEB_DEPENDS "libqt6${module}6 (>= 6.4)")
  endforeach()
  list(APPEND PELLATRA_DEB_DEPENDS "libsodium23 (>= 1.0.18)" "libstdc++6 (>= 12)")
endif()
list(JOIN PELLATRA_DEB_DEPENDS ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# The update check speaks HTTPS, checked against the system's certificates;
# the web and mail links open through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, ca-certificates, xdg-utils")
# The desktop's own file dialogs come through Qt's platform themes, which
# Debian ships apart: GTK's for GNOME and the like, the portal's for
# sandboxes (KDE brings its own).
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-gtk-platformtheme, qt6-xdgdesktopportal-platformtheme")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

# ------------------------------------------------------------------------ tests
if(PELLATRA_BUILD_TESTS)
  set(PELLATRA_INSTALL_TEST_ENV
      "PELLATRA_CMAKE=${CMAKE_COMMAND}" "PELLATRA_CPACK=${CMAKE_CPACK_COMMAND}"
      "PELLATRA_BUILD_DIR=${CMAKE_BINARY_DIR}" "PELLATRA_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
      "PELLATRA_DESKTOP_ID=${PELLATRA_DESKTOP_ID}" "PELLATRA_SANITIZE=${PELLATRA_SANITIZE}"
      "PELLATRA_INSTALL_BINDIR=${CMAKE_INSTALL_BINDIR}"
      "PELLATRA_INSTALL_DATADIR=${CMAKE_INSTALL_DATADIR}"
      "PELLATRA_INSTALL_MODULEDIR=${PELLATRA_INSTALL_MODULEDIR}")
  foreach(script installed_program validate_metadata debian_package command_line native_dialogs
                 window_captions)
    add_test(NAME install/${script}
             COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/${script}.sh)
    set_tests_properties(install/${script} PROPERTIES
      ENVIRONMENT "${PELLATRA_INSTALL_TEST_ENV}" LABELS "install"
      SKIP_RETURN_CODE 77 TIMEOUT 600
      # Each install of the build writes the desktop entry's staged copy in
      # the build folder, so two at once could read each other's half file.
      RESOURCE_LOCK pellatra_build_install)
  endforeach()
endif()
