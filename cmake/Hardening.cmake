# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's hardening flags (stack protector, _FORTIFY_SOURCE, format checks,
# full RELRO with immediate binding) for every target, so that the program
# that reads scenario files and update pages from the network is built the
# way the distribution builds its own packages. The flags come from
# dpkg-buildflags rather than a copy here, so they follow the distribution.
# Optimisation and debug flags stay with CMAKE_BUILD_TYPE.
find_program(PELLATRA_DPKG_BUILDFLAGS dpkg-buildflags)
# AUTO is decided at every configure, so a build folder made before
# dpkg-dev was installed, or switched to Debug, follows.
set(PELLATRA_DEBIAN_BUILDFLAGS AUTO CACHE STRING
    "Compile and link with the hardening flags of dpkg-buildflags: ON, OFF or AUTO (where dpkg-buildflags exists, in optimised builds without sanitizers or fuzzing)")
set_property(CACHE PELLATRA_DEBIAN_BUILDFLAGS PROPERTY STRINGS AUTO ON OFF)
set(pellatra_hardening ${PELLATRA_DEBIAN_BUILDFLAGS})
if(pellatra_hardening STREQUAL "AUTO")
  set(pellatra_hardening OFF)
  if(PELLATRA_DPKG_BUILDFLAGS AND NOT PELLATRA_SANITIZE AND NOT PELLATRA_FUZZ
     AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
    set(pellatra_hardening ON)
  endif()
endif()

if(pellatra_hardening)
  if(NOT PELLATRA_DPKG_BUILDFLAGS)
    message(FATAL_ERROR "PELLATRA_DEBIAN_BUILDFLAGS needs dpkg-buildflags (Debian package dpkg-dev)")
  endif()
  # A package build (debian/rules) chooses its own options; otherwise ask
  # for all of them, -z now included.
  if(DEFINED ENV{DEB_BUILD_MAINT_OPTIONS})
    set(pellatra_maint_options "$ENV{DEB_BUILD_MAINT_OPTIONS}")
  else()
    set(pellatra_maint_options "hardening=+all")
  endif()
  function(pellatra_buildflags variable out)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=${pellatra_maint_options}"
              ${PELLATRA_DPKG_BUILDFLAGS} --get ${variable}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    # -ffile-prefix-map names the folder dpkg-buildflags ran in, which is
    # not the source tree here.
    list(FILTER flags EXCLUDE REGEX "^-(O.*|g.*|ffile-prefix-map=.*|fdebug-prefix-map=.*)$")
    set(${out} ${flags} PARENT_SCOPE)
  endfunction()
  pellatra_buildflags(CPPFLAGS pellatra_cppflags)
  pellatra_buildflags(CXXFLAGS pellatra_cxxflags)
  pellatra_buildflags(LDFLAGS pellatra_ldflags)
  add_compile_options(${pellatra_cppflags} ${pellatra_cxxflags})
  add_link_options(${pellatra_ldflags})
  message(STATUS "Hardening flags: ${pellatra_cppflags} ${pellatra_cxxflags} ${pellatra_ldflags}")
endif()
