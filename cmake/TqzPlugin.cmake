# Modules must resolve everything they use at link time; clang's instrumented builds leave their
# runtime to the executable, so the fuzz build cannot ask for that.
set(TQZ_PLUGIN_EXPORTS_MAP ${CMAKE_CURRENT_LIST_DIR}/plugin_exports.map)
if(TQZ_FUZZ)
  set(TQZ_MODULE_LINK_CHECK "")
else()
  set(TQZ_MODULE_LINK_CHECK -Wl,--no-undefined)
endif()

# tqz_add_plugin(<Name> SOURCES ... RC <script.rc> [SATELLITE <scriptFRA.rc> [SAME_STRINGS <id>...]])
# A plug-in is a module library named exactly <Name>.so (no prefix), in TQZ_PLUGIN_DIR, exporting
# only its named exports: everything else is hidden and bound inside the library, so that
# plug-ins holding classes of the same name never mix in one host process.
function(tqz_add_plugin name)
  cmake_parse_arguments(P "" "RC;SATELLITE" "SOURCES;SAME_STRINGS" ${ARGN})
  add_library(${name} MODULE ${P_SOURCES})
  target_link_libraries(${name} PRIVATE tqzfw tqzplat)
  set_target_properties(${name} PROPERTIES
    PREFIX ""
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    LIBRARY_OUTPUT_DIRECTORY ${TQZ_PLUGIN_DIR})
  target_link_options(${name} PRIVATE -Wl,-Bsymbolic ${TQZ_MODULE_LINK_CHECK}
    -Wl,--version-script=${TQZ_PLUGIN_EXPORTS_MAP})
  set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${TQZ_PLUGIN_EXPORTS_MAP})
  tqz_add_resources(${name} ${P_RC})
  if(P_SATELLITE)
    tqz_add_satellite(${name} ${P_SATELLITE} SAME_STRINGS ${P_SAME_STRINGS})
  endif()
endfunction()

# tqz_add_host_test(<name> SOURCES ... [PLUGINS <targets...>] [NO_HOST_ENTRY])
# A test executable that plays the host: it exports ACTIONDLL (unless NO_HOST_ENTRY) and loads the
# built plug-ins from TQZ_PLUGIN_DIR.
function(tqz_add_host_test name)
  cmake_parse_arguments(T "NO_HOST_ENTRY" "" "SOURCES;PLUGINS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE tqzdevhost_gtest tqzdevhost tqzplat GTest::gtest_main)
  if(NOT T_NO_HOST_ENTRY)
    target_link_libraries(${name} PRIVATE tqzdevhost_entry)
  endif()
  set_target_properties(${name} PROPERTIES ENABLE_EXPORTS ON)
  target_compile_definitions(${name} PRIVATE TQZ_PLUGIN_DIR="${TQZ_PLUGIN_DIR}")
  if(T_PLUGINS)
    add_dependencies(${name} ${T_PLUGINS})
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
endfunction()
