# Builds the Debian package from the built tree, as scripts/package does,
# and checks what apt and dpkg will see: the file name, the control fields,
# the files and their modes, the run-time dependencies, the changelog, and
# lintian's verdict.
#   CPACK_CONFIG, OUT_DIR, VERSION, MAINTAINER, METAINFO, RESOURCE_SCRIPT, LINTIAN
cmake_minimum_required(VERSION 3.25)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "${command} failed (${result}):\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

function(fail)
  string(JOIN "" text ${ARGN})
  message(FATAL_ERROR "${text}")
endfunction()

# The Debian package holding the file that matches PATTERN.
function(owner variable pattern)
  run(dpkg-query --search ${pattern})
  if(NOT out MATCHES "^([^:, ]+)[^\n]*: ")
    fail("no package holds ${pattern}")
  endif()
  set(${variable} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${OUT_DIR})
run(cpack --config ${CPACK_CONFIG} -B ${OUT_DIR})
run(dpkg-architecture --query DEB_HOST_ARCH)
string(STRIP "${out}" arch)
run(dpkg-architecture --query DEB_HOST_MULTIARCH)
string(STRIP "${out}" multiarch)
set(deb ${OUT_DIR}/brevanta_${VERSION}_${arch}.deb)
if(NOT EXISTS ${deb})
  file(GLOB made ${OUT_DIR}/*.deb)
  fail("expected ${deb}, CPack made: ${made}")
endif()

# Control fields.
foreach(field Package Version Architecture Maintainer Section Priority Description Depends)
  run(dpkg-deb --field ${deb} ${field})
  string(STRIP "${out}" ${field})
endforeach()
foreach(field_value "Package=brevanta" "Version=${VERSION}" "Architecture=${arch}"
                    "Maintainer=${MAINTAINER}" "Section=non-free/education" "Priority=optional")
  string(REGEX MATCH "^[^=]+" field "${field_value}")
  string(REGEX REPLACE "^[^=]+=" "" value "${field_value}")
  if(NOT "${${field}}" STREQUAL "${value}")
    fail("${field}: \"${${field}}\", expected \"${value}\"")
  endif()
endforeach()
if(NOT Description MATCHES "^multiply integer matrices step by step\n .")
  fail("Description has no synopsis and long description:\n${Description}")
endif()

# The files, owned by root, with the modes Debian expects.
run(dpkg-deb --contents ${deb})
string(REGEX REPLACE "\n$" "" out "${out}")
string(REPLACE "\n" ";" entries "${out}")
set(files "")
foreach(entry IN LISTS entries)
  if(NOT entry MATCHES "^([-d])([rwx-]+) root/root +[0-9]+ [0-9-]+ [0-9:]+ \\./(.*)$")
    fail("not owned by root, or unreadable listing: ${entry}")
  endif()
  set(type ${CMAKE_MATCH_1})
  set(mode ${CMAKE_MATCH_2})
  set(path ${CMAKE_MATCH_3})
  if(type STREQUAL "d" OR path STREQUAL "usr/bin/brevanta")
    set(expected_mode rwxr-xr-x)
  else()
    set(expected_mode rw-r--r--)
  endif()
  if(NOT mode STREQUAL expected_mode)
    fail("${path} has mode ${mode}, expected ${expected_mode}")
  endif()
  if(type STREQUAL "-")
    list(APPEND files ${path})
  endif()
endforeach()
set(expected_files
  usr/bin/brevanta
  usr/share/applications/io.github.tolvey.brevanta.desktop
  usr/share/brevanta/translations/brevanta_de.qm
  usr/share/brevanta/translations/brevanta_es.qm
  usr/share/doc/brevanta/changelog.gz
  usr/share/doc/brevanta/copyright
  usr/share/icons/hicolor/16x16/apps/brevanta.png
  usr/share/icons/hicolor/32x32/apps/brevanta.png
  usr/share/locale/de/LC_MESSAGES/brevanta.mo
  usr/share/locale/es/LC_MESSAGES/brevanta.mo
  usr/share/man/man1/brevanta.1.gz
  usr/share/metainfo/io.github.tolvey.brevanta.metainfo.xml
  usr/share/mime/packages/io.github.tolvey.brevanta.xml)
list(SORT files)
if(NOT files STREQUAL expected_files)
  fail("package files:\n  ${files}\nexpected:\n  ${expected_files}")
endif()

set(unpacked ${OUT_DIR}/unpacked)
run(dpkg-deb --extract ${deb} ${unpacked})

# Depends names exactly the packages the program needs: the one of each
# library it links, the one with Qt's X11 platform plugin that shows its
# window, and the fonts it is laid out in. Nothing more.
run(objdump -p ${unpacked}/usr/bin/brevanta)
string(REGEX MATCHALL "NEEDED +[^\n]+" needed "${out}")
set(wanted fonts-liberation2)
foreach(line IN LISTS needed)
  string(REGEX REPLACE "NEEDED +" "" library "${line}")
  owner(package */${multiarch}/${library})
  list(APPEND wanted ${package})
endforeach()
owner(package */${multiarch}/qt6/plugins/platforms/libqxcb.so)
list(APPEND wanted ${package})
list(REMOVE_DUPLICATES wanted)
list(SORT wanted)
string(REPLACE ", " ";" relations "${Depends}")
set(depends "")
foreach(relation IN LISTS relations)
  string(REGEX REPLACE "[ (].*" "" name "${relation}")
  list(APPEND depends ${name})
endforeach()
list(SORT depends)
if(NOT depends STREQUAL wanted)
  fail("Depends: ${Depends}\nexpected exactly: ${wanted}")
endif()

# The files that state the version without taking it from the build agree
# with it: the changelog, the newest release of the AppStream metadata that
# software centres show, and the Windows version record.
execute_process(COMMAND gzip -dc ${unpacked}/usr/share/doc/brevanta/changelog.gz
  OUTPUT_FILE ${OUT_DIR}/changelog RESULT_VARIABLE result)
run(dpkg-parsechangelog --file ${OUT_DIR}/changelog --show-field Version)
string(STRIP "${out}" changelog_version)
run(dpkg-parsechangelog --file ${OUT_DIR}/changelog --show-field Maintainer)
string(STRIP "${out}" changelog_maintainer)
if(NOT changelog_version STREQUAL VERSION OR NOT changelog_maintainer STREQUAL MAINTAINER)
  fail("the changelog's newest entry is ${changelog_version} by ${changelog_maintainer}, "
       "expected ${VERSION} by ${MAINTAINER}")
endif()
file(READ ${METAINFO} metainfo)
if(NOT metainfo MATCHES "<release version=\"([^\"]+)\"" OR NOT CMAKE_MATCH_1 STREQUAL VERSION)
  fail("the metainfo's newest release is \"${CMAKE_MATCH_1}\", expected \"${VERSION}\"")
endif()
file(READ ${RESOURCE_SCRIPT} resource_script)
if(NOT resource_script MATCHES "VALUE \"ProductVersion\", \"([^\"]*)\"" OR NOT CMAKE_MATCH_1 STREQUAL VERSION)
  fail("the Windows version record's ProductVersion is \"${CMAKE_MATCH_1}\", expected \"${VERSION}\"")
endif()

# Lintian, Debian's own judge of packages: no error and no warning.
if(NOT LINTIAN)
  fail("lintian was not found: install the Debian package lintian")
endif()
execute_process(COMMAND ${LINTIAN} --fail-on error,warning --display-info --pedantic ${deb}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("lintian:\n${out}")
if(NOT result EQUAL 0)
  fail("lintian found errors or warnings (${result}):\n${out}${err}")
endif()
