# Installs the project into a scratch prefix, builds the MIME and launcher
# databases there as the system's package triggers do, and asks xdg-mime,
# with only that prefix and the system's own data in view, what a
# .brevanta file is and what opens it.
#   BUILD_DIR, PREFIX, APP_ID, XDG_MIME, UPDATE_MIME_DATABASE, UPDATE_DESKTOP_DATABASE
foreach(tool XDG_MIME UPDATE_MIME_DATABASE UPDATE_DESKTOP_DATABASE)
  if(NOT ${tool})
    message(FATAL_ERROR "${tool} was not found: install the Debian packages xdg-utils, shared-mime-info "
                        "and desktop-file-utils")
  endif()
endforeach()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}/usr
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
execute_process(COMMAND ${UPDATE_MIME_DATABASE} ${PREFIX}/usr/share/mime RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "update-mime-database failed: ${result}")
endif()
execute_process(COMMAND ${UPDATE_DESKTOP_DATABASE} ${PREFIX}/usr/share/applications RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "update-desktop-database failed: ${result}")
endif()

# Nobody's own settings: an empty home for data and configuration. A GNOME
# session has xdg-mime ask GLib, which reads the shared MIME database as
# file managers do; without a desktop it would ask `file`, which knows the
# content only.
file(MAKE_DIRECTORY ${PREFIX}/home/data ${PREFIX}/home/config)
file(WRITE ${PREFIX}/x.brevanta "{}\n")
set(environment
  XDG_DATA_DIRS=${PREFIX}/usr/share:/usr/share
  XDG_DATA_HOME=${PREFIX}/home/data
  XDG_CONFIG_HOME=${PREFIX}/home/config
  XDG_CURRENT_DESKTOP=GNOME)

execute_process(COMMAND ${CMAKE_COMMAND} -E env ${environment} ${XDG_MIME} query filetype ${PREFIX}/x.brevanta
  OUTPUT_VARIABLE type OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT type STREQUAL "application/x-brevanta")
  message(FATAL_ERROR "xdg-mime says x.brevanta is \"${type}\" (${result}), not application/x-brevanta")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E env ${environment} ${XDG_MIME} query default application/x-brevanta
  OUTPUT_VARIABLE opener OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT opener STREQUAL "${APP_ID}.desktop")
  message(FATAL_ERROR "xdg-mime opens application/x-brevanta with \"${opener}\" (${result}), not ${APP_ID}.desktop")
endif()
message(STATUS "x.brevanta is ${type}, opened by ${opener}")
