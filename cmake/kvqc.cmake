# One library per folder: every *.cpp but tests, fuzz targets and benchmarks.
# Tests sit beside the code as name_test.cpp and form one test binary per folder.
# TEST_PLATFORM replaces the plain offscreen platform of the folder's tests.
# SERIAL_TESTS names the gtest tests (Suite.Name, * allowed) that bound a wall
# time the user would notice: CTest runs them with nothing else beside them.
function(kvqc_library name)
  cmake_parse_arguments(ARG "" "TEST_PLATFORM" "DEPS;TEST_DEPS;SERIAL_TESTS" ${ARGN})
  if(NOT ARG_TEST_PLATFORM)
    set(ARG_TEST_PLATFORM offscreen)
  endif()
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER _src EXCLUDE REGEX "(_test|_fuzz|_bench|_main)\\.cpp$")
  add_library(${name} STATIC ${_src})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})

  file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  if(_tests)
    add_executable(${name}_tests ${_tests})
    target_link_libraries(${name}_tests PRIVATE ${name} ${ARG_TEST_DEPS} GTest::gtest GTest::gmock kvqc_testmain)
    if(NOT ARG_TEST_PLATFORM STREQUAL "offscreen")
      # The binary run by hand on plain offscreen gets the platform CTest gives it.
      set(_platform_src ${CMAKE_CURRENT_BINARY_DIR}/${name}_test_platform.cpp)
      file(CONFIGURE OUTPUT ${_platform_src}
        CONTENT "const char* kvqcTestPlatform() { return \"@ARG_TEST_PLATFORM@\"; }\n" @ONLY)
      target_sources(${name}_tests PRIVATE ${_platform_src})
    endif()
    target_compile_definitions(${name}_tests PRIVATE
      KVQC_SOURCE_DIR="${PROJECT_SOURCE_DIR}" KVQC_BINARY_DIR="${PROJECT_BINARY_DIR}")
    kvqc_discover_tests(${name}_tests "${ARG_TEST_PLATFORM}" "${ARG_SERIAL_TESTS}")
  endif()
endfunction()

# Registers each gtest test of a binary as its own CTest test; those of
# `serial` (a list of gtest filter patterns) run alone.
function(kvqc_discover_tests target platform serial)
  # One variable only: the discovery passes the properties on as a flat list,
  # where a second would be taken for a property. The test main sets the locale.
  set(_env "QT_QPA_PLATFORM=${platform}")
  if(NOT serial)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "${_env}")
    return()
  endif()
  list(JOIN serial ":" _serial)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST TEST_FILTER "-${_serial}"
    PROPERTIES ENVIRONMENT "${_env}")
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST TEST_FILTER "${_serial}"
    PROPERTIES ENVIRONMENT "${_env}" RUN_SERIAL TRUE)
endfunction()

# The keyring tests (gtest names Keyring*) of a folder's test binary, once more
# under a session bus of their own with an unlocked secret service and a home
# folder of their own; there they must not skip. They start once the service
# answers on that bus (cmake/keyring_session.sh).
function(kvqc_keyring_tests name)
  find_program(DBUS_RUN_SESSION dbus-run-session)
  find_program(DBUS_SEND dbus-send)
  find_program(GNOME_KEYRING_DAEMON gnome-keyring-daemon)
  if(NOT DBUS_RUN_SESSION OR NOT DBUS_SEND OR NOT GNOME_KEYRING_DAEMON)
    return()
  endif()
  set(_home ${CMAKE_CURRENT_BINARY_DIR}/keyring-home)
  file(MAKE_DIRECTORY ${_home})
  add_test(NAME ${name}_keyring_under_dbus
    COMMAND ${DBUS_RUN_SESSION} -- sh ${PROJECT_SOURCE_DIR}/cmake/keyring_session.sh ${GNOME_KEYRING_DAEMON}
      $<TARGET_FILE:kvqc_${name}_tests> --gtest_filter=Keyring*)
  set_tests_properties(${name}_keyring_under_dbus PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;KVQC_REQUIRE_KEYRING=1;HOME=${_home};XDG_DATA_HOME=${_home}/.local/share;XDG_CONFIG_HOME=${_home}/.config;XDG_CACHE_HOME=${_home}/.cache")
endfunction()

# The sources Qt generates for the targets of dir and its subfolders (moc's
# mocs_compilation.cpp, rcc's qrc_*.cpp) are built without -Werror.
function(kvqc_generated_code_warns dir)
  get_property(_targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(_t IN LISTS _targets)
    get_target_property(_type ${_t} TYPE)
    if(_type STREQUAL "INTERFACE_LIBRARY" OR _type STREQUAL "UTILITY")
      continue()
    endif()
    set(_generated)
    get_target_property(_sources ${_t} SOURCES)
    foreach(_s IN LISTS _sources)
      get_source_file_property(_g ${_s} TARGET_DIRECTORY ${_t} GENERATED)
      if(_g)
        list(APPEND _generated ${_s})
      endif()
    endforeach()
    get_target_property(_moc ${_t} AUTOMOC)
    if(_moc)
      get_target_property(_autogen ${_t} AUTOGEN_BUILD_DIR)
      if(NOT _autogen)
        get_target_property(_bin ${_t} BINARY_DIR)
        set(_autogen ${_bin}/${_t}_autogen)
      endif()
      list(APPEND _generated ${_autogen}/mocs_compilation.cpp)
    endif()
    if(_generated)
      set_source_files_properties(${_generated} TARGET_DIRECTORY ${_t} PROPERTIES COMPILE_OPTIONS -Wno-error)
    endif()
  endforeach()
  get_property(_subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(_d IN LISTS _subdirs)
    kvqc_generated_code_warns(${_d})
  endforeach()
endfunction()
