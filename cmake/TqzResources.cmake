# Resources of plug-ins and their satellite libraries, generated at build time by tqzrc.
#
# tqz_add_resources(<target> <script.rc> [INCLUDE_DIRS <dir>...])
#   Generates the module source of <script.rc> (its tables and the exported tqz_resources()) and
#   adds it to <target>. A change to the script, an id header it includes or an image file it names
#   regenerates it.
#
# tqz_add_satellite(<plug-in target> <scriptFRA.rc> [SAME_STRINGS <id>...])
#   Builds the MODULE library <plug-in target>FRA holding only the resources of <scriptFRA.rc>,
#   named like the plug-in's file with "FRA" before the last '.' (TqzCmd.so -> TqzCmdFRA.so), in
#   TQZ_PLUGIN_DIR. The build fails unless the satellite has exactly the string, dialog and control
#   ids of the plug-in's script; the SAME_STRINGS must also have the same texts. Call it after
#   tqz_add_resources for the plug-in.

function(_tqz_generate_resources target script out_var)
  cmake_parse_arguments(G "" "SATELLITE_OF" "INCLUDE_DIRS;SAME_STRINGS" ${ARGN})
  get_filename_component(script_path "${script}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  get_filename_component(script_name "${script_path}" NAME_WE)
  set(output "${CMAKE_CURRENT_BINARY_DIR}/tqzrc/${target}/${script_name}.rc.cpp")
  set(depfile "${output}.d")

  set(args -o "${output}" --depfile "${depfile}")
  foreach(dir IN LISTS G_INCLUDE_DIRS)
    list(APPEND args -I "${dir}")
  endforeach()
  if(G_SATELLITE_OF)
    list(APPEND args --satellite-of "${G_SATELLITE_OF}")
    foreach(id IN LISTS G_SAME_STRINGS)
      list(APPEND args --same-string "${id}")
    endforeach()
  endif()

  file(MAKE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}/tqzrc/${target}")
  add_custom_command(
    OUTPUT "${output}"
    COMMAND tqzrc ${args} "${script_path}"
    DEPENDS tqzrc "${script_path}" ${G_SATELLITE_OF}
    DEPFILE "${depfile}"
    COMMENT "Generating the resources of ${target} from ${script_name}.rc"
    VERBATIM)
  target_sources(${target} PRIVATE "${output}")
  set(${out_var} "${script_path}" PARENT_SCOPE)
endfunction()

function(tqz_add_resources target script)
  cmake_parse_arguments(R "" "" "INCLUDE_DIRS" ${ARGN})
  get_target_property(existing ${target} TQZ_RESOURCE_SCRIPT)
  if(existing)
    message(FATAL_ERROR "tqz_add_resources: ${target} already has the resources of ${existing}")
  endif()
  set(include_dirs "")
  foreach(dir IN LISTS R_INCLUDE_DIRS)
    get_filename_component(dir_path "${dir}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    list(APPEND include_dirs "${dir_path}")
  endforeach()
  _tqz_generate_resources(${target} "${script}" script_path INCLUDE_DIRS ${include_dirs})
  # Kept for the satellite, which is checked against this script.
  set_target_properties(${target} PROPERTIES
    TQZ_RESOURCE_SCRIPT "${script_path}"
    TQZ_RESOURCE_INCLUDE_DIRS "${include_dirs}")
endfunction()

function(tqz_add_satellite plugin script)
  cmake_parse_arguments(S "" "" "SAME_STRINGS" ${ARGN})
  get_target_property(base_script ${plugin} TQZ_RESOURCE_SCRIPT)
  if(NOT base_script)
    message(FATAL_ERROR "tqz_add_satellite: call tqz_add_resources(${plugin} ...) first")
  endif()
  get_target_property(include_dirs ${plugin} TQZ_RESOURCE_INCLUDE_DIRS)
  if(NOT include_dirs)
    set(include_dirs "")
  endif()

  set(satellite ${plugin}FRA)
  add_library(${satellite} MODULE)
  _tqz_generate_resources(${satellite} "${script}" unused
    SATELLITE_OF "${base_script}"
    INCLUDE_DIRS ${include_dirs}
    SAME_STRINGS ${S_SAME_STRINGS})
  target_link_libraries(${satellite} PRIVATE tqzplat)
  # The plug-in's file name with "FRA" before its suffix, side by side with the plug-in: that is
  # where and how the handshake looks for it.
  set_target_properties(${satellite} PROPERTIES
    PREFIX ""
    OUTPUT_NAME "$<TARGET_FILE_BASE_NAME:${plugin}>FRA"
    LIBRARY_OUTPUT_DIRECTORY "${TQZ_PLUGIN_DIR}"
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  get_target_property(plugin_suffix ${plugin} SUFFIX)
  if(plugin_suffix)
    set_target_properties(${satellite} PROPERTIES SUFFIX "${plugin_suffix}")
  endif()
  target_link_options(${satellite} PRIVATE ${TQZ_MODULE_LINK_CHECK} -Wl,--version-script=${TQZ_PLUGIN_EXPORTS_MAP})
  # Whoever builds the plug-in gets its satellite too.
  add_dependencies(${plugin} ${satellite})
endfunction()
