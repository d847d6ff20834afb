# Installs the whole project into a scratch prefix, as `cmake --install`
# does for a user, and checks that every file lands where the shell, man,
# desktops and software centres look for it, and nothing else is installed.
#   BUILD_DIR, PREFIX, APP_ID, PROGRAM, PNG_32, PNG_16, VERSION, APPSTREAMCLI
file(REMOVE_RECURSE ${PREFIX})
execute_process(
  COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected
  bin/brevanta
  share/doc/brevanta/changelog.gz
  share/doc/brevanta/copyright
  share/man/man1/brevanta.1.gz
  share/applications/${APP_ID}.desktop
  share/metainfo/${APP_ID}.metainfo.xml
  share/mime/packages/${APP_ID}.xml
  share/icons/hicolor/32x32/apps/brevanta.png
  share/icons/hicolor/16x16/apps/brevanta.png
  share/brevanta/translations/brevanta_de.qm
  share/brevanta/translations/brevanta_es.qm
  share/locale/de/LC_MESSAGES/brevanta.mo
  share/locale/es/LC_MESSAGES/brevanta.mo)
file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT installed)
set(sorted_expected ${expected})
list(SORT sorted_expected)
if(NOT installed STREQUAL sorted_expected)
  message(FATAL_ERROR "installed files:\n  ${installed}\nexpected:\n  ${sorted_expected}")
endif()

# The program the build made.
file(SHA256 ${PROGRAM} built)
file(SHA256 ${PREFIX}/bin/brevanta installed_program)
if(NOT built STREQUAL installed_program)
  message(FATAL_ERROR "the installed bin/brevanta is not the program the build made")
endif()
file(READ ${PREFIX}/bin/brevanta elf_magic LIMIT 4 HEX)
execute_process(COMMAND test -x ${PREFIX}/bin/brevanta RESULT_VARIABLE not_executable)
if(NOT elf_magic STREQUAL "7f454c46" OR not_executable)
  message(FATAL_ERROR "the installed bin/brevanta is not an executable program")
endif()

# The manual page, gzip-compressed as man reads it, names this version.
execute_process(COMMAND gzip -dc ${PREFIX}/share/man/man1/brevanta.1.gz
  OUTPUT_VARIABLE man_page RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT man_page MATCHES "^\\.TH BREVANTA 1 [^\n]*\"Brevanta ${VERSION}\"")
  message(FATAL_ERROR "the installed manual page is not the compressed page of Brevanta ${VERSION}")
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
