# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a core suite links a library beyond the core's: a Qt library
# other than Core, Gui and Test, or one of the program's modules.
#   cmake -DREADELF=<readelf> -DSUITES=<binary>,<binary>,... -P check_core_links.cmake
# The include check cannot see this: a header-only include stays clean while
# a target's link line drags Qt Widgets in, and a suite whose link needs a
# window's libraries can no longer run where there is none.
if(NOT READELF OR NOT SUITES)
  message(FATAL_ERROR "check_core_links: set -DREADELF=<readelf> and -DSUITES=<binaries>")
endif()
string(REPLACE "," ";" SUITES "${SUITES}")

set(faults 0)
foreach(suite IN LISTS SUITES)
  get_filename_component(name ${suite} NAME)
  execute_process(COMMAND ${READELF} -d ${suite} OUTPUT_VARIABLE dynamic ERROR_VARIABLE error
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "check_core_links: cannot read ${suite}: ${error}")
  endif()
  string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]\n]+\\]" needed "${dynamic}")
  foreach(entry IN LISTS needed)
    string(REGEX REPLACE ".*\\[([^]]+)\\]" "\\1" library "${entry}")
    if((library MATCHES "^libQt6" AND NOT library MATCHES "^libQt6(Core|Gui|Test)\\.so")
       OR library MATCHES "^libpellatra")
      message("${name} links ${library}: a core suite links the core and Qt Test alone")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
endforeach()

if(faults GREATER 0)
  message(FATAL_ERROR "${faults} library link(s) beyond the core")
endif()
message("core links: every core suite links the core and Qt Test alone")
