# The speed control design that the speed limiter, cruise control and traction control plug-ins
# share: each plug-in compiles these sources with its own design row.
set(TQZ_SPEED_CONTROL_DIR ${CMAKE_CURRENT_LIST_DIR})
set(TQZ_SPEED_CONTROL_SOURCES
  ${TQZ_SPEED_CONTROL_DIR}/speed_app.cpp
  ${TQZ_SPEED_CONTROL_DIR}/speed_session.cpp
  ${TQZ_SPEED_CONTROL_DIR}/speed_check.cpp
  ${TQZ_SPEED_CONTROL_DIR}/speed_edit.cpp
  ${TQZ_SPEED_CONTROL_DIR}/map_scale_dialog.cpp
  ${TQZ_SPEED_CONTROL_DIR}/speed_source_dialog.cpp)

# tqz_add_speed_control_plugin(<name> <design source>): the plug-in <name> from the shared
# sources, its design and app source, and its resource script <name>.rc.
function(tqz_add_speed_control_plugin name)
  tqz_add_plugin(${name} SOURCES ${TQZ_SPEED_CONTROL_SOURCES} ${ARGN} RC ${CMAKE_CURRENT_SOURCE_DIR}/${name}.rc)
  target_include_directories(${name} PRIVATE ${TQZ_SPEED_CONTROL_DIR})
endfunction()
