# SPDX-License-Identifier: GPL-3.0-or-later
# Runs at install time (install(SCRIPT)), after Install.cmake has set
# PELLATRA_DESKTOP_TEMPLATE, PELLATRA_DESKTOP_STAGE, PELLATRA_INSTALL_BINDIR
# and PELLATRA_INSTALL_DATADIR.

if(IS_ABSOLUTE "${PELLATRA_INSTALL_BINDIR}")
  set(program "${PELLATRA_INSTALL_BINDIR}/pellatra")
else()
  set(program "${CMAKE_INSTALL_PREFIX}/${PELLATRA_INSTALL_BINDIR}/pellatra")
endif()
if(IS_ABSOLUTE "${PELLATRA_INSTALL_DATADIR}")
  set(share "${PELLATRA_INSTALL_DATADIR}")
else()
  set(share "${CMAKE_INSTALL_PREFIX}/${PELLATRA_INSTALL_DATADIR}")
endif()

# An Exec value quotes the path; inside the quotes a backslash, a double
# quote, a backtick and a dollar sign take a backslash, and every backslash
# is doubled once more by the string escapes of the entry format.
set(exec "${program}")
string(REPLACE [[\]] [[\\\\]] exec "${exec}")
foreach(c [["]] [[`]] [[$]])
  string(REPLACE "${c}" "\\\\${c}" exec "${exec}")
endforeach()
set(PELLATRA_EXEC "\"${exec}\"")
configure_file("${PELLATRA_DESKTOP_TEMPLATE}" "${PELLATRA_DESKTOP_STAGE}" @ONLY)
file(INSTALL DESTINATION "${share}/applications" TYPE FILE FILES "${PELLATRA_DESKTOP_STAGE}")

# Installed straight onto this machine, with no package manager to run its
# triggers: refresh the desktop's caches, so the menu entry, the file type and
# the icon show at once.
if("$ENV{DESTDIR}" STREQUAL "")
  find_program(PELLATRA_UPDATE_MIME update-mime-database)
  find_program(PELLATRA_UPDATE_DESKTOP update-desktop-database)
  find_program(PELLATRA_UPDATE_ICONS gtk-update-icon-cache)
  if(PELLATRA_UPDATE_MIME)
    execute_process(COMMAND "${PELLATRA_UPDATE_MIME}" "${share}/mime")
  endif()
  if(PELLATRA_UPDATE_DESKTOP)
    execute_process(COMMAND "${PELLATRA_UPDATE_DESKTOP}" -q "${share}/applications")
  endif()
  if(PELLATRA_UPDATE_ICONS AND EXISTS "${share}/icons/hicolor/index.theme")
    execute_process(COMMAND "${PELLATRA_UPDATE_ICONS}" -q -t "${share}/icons/hicolor")
  endif()
endif()
