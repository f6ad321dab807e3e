# The sources of the auxiliary CAN plug-ins, built once per bus: each build adds its own variant
# and exports (its app file) and its own resource script.
set(TQZ_AUX_CAN_DIR ${CMAKE_CURRENT_LIST_DIR})
set(TQZ_AUX_CAN_SOURCES
  ${TQZ_AUX_CAN_DIR}/can_tables.cpp
  ${TQZ_AUX_CAN_DIR}/can_session.cpp
  ${TQZ_AUX_CAN_DIR}/can_load.cpp
  ${TQZ_AUX_CAN_DIR}/can_check.cpp
  ${TQZ_AUX_CAN_DIR}/can_apply.cpp
  ${TQZ_AUX_CAN_DIR}/can_notices.cpp
  ${TQZ_AUX_CAN_DIR}/can_edit.cpp
  ${TQZ_AUX_CAN_DIR}/can_frames.cpp
  ${TQZ_AUX_CAN_DIR}/can_frame_editor.cpp
  ${TQZ_AUX_CAN_DIR}/can_frame_window.cpp
  ${TQZ_AUX_CAN_DIR}/can_bus_dialog.cpp
  ${TQZ_AUX_CAN_DIR}/can_format.cpp)
