# Installs the desktop integration into a scratch prefix and checks that
# every file lands where desktops and software centres look for it.
#   BUILD_DIR, PREFIX, APP_ID, PNG_32, PNG_16, APPSTREAMCLI
file(REMOVE_RECURSE ${PREFIX})
execute_process(
  COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} --component desktop_integration
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected
  share/applications/${APP_ID}.desktop
  share/metainfo/${APP_ID}.metainfo.xml
  share/icons/hicolor/32x32/apps/brevanta.png
  share/icons/hicolor/16x16/apps/brevanta.png)
file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT installed)
set(sorted_expected ${expected})
list(SORT sorted_expected)
if(NOT installed STREQUAL sorted_expected)
  message(FATAL_ERROR "installed files:\n  ${installed}\nexpected:\n  ${sorted_expected}")
endif()

foreach(size 32 16)
  file(SHA256 ${PNG_${size}} built)
  file(SHA256 ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/brevanta.png installed_png)
  if(NOT built STREQUAL installed_png)
    message(FATAL_ERROR "the installed ${size}x${size} icon is not brevanta-${size}.png")
  endif()
endforeach()

# The launcher entry must name the icon by the name the theme holds it under.
file(STRINGS ${PREFIX}/share/applications/${APP_ID}.desktop icon_line REGEX "^Icon=")
string(REGEX REPLACE "^Icon=" "" icon_name "${icon_line}")
foreach(size 32 16)
  if(NOT EXISTS ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${icon_name}.png)
    message(FATAL_ERROR "the launcher entry's icon \"${icon_name}\" is not installed at ${size}x${size}")
  endif()
endforeach()

if(NOT APPSTREAMCLI)
  message(FATAL_ERROR "appstreamcli was not found: install the Debian package appstream")
endif()
execute_process(
  COMMAND ${APPSTREAMCLI} validate-tree --no-net --pedantic --strict ${PREFIX}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate-tree found problems in the installed tree")
endif()
