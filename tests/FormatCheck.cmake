# Fails, naming each file, when a C++ file of the tree is not laid out as
# .clang-format says. The fix is `clang-format -i FILE`.
#
# Usage: cmake -DROOT=<project root> -DCLANG_FORMAT=<clang-format> -P FormatCheck.cmake

cmake_policy(VERSION 3.25)

if(NOT ROOT OR NOT CLANG_FORMAT)
  message(FATAL_ERROR "FormatCheck.cmake needs -DROOT=<project root> and -DCLANG_FORMAT=<clang-format>")
endif()

set(files "")
foreach(folder workbench windows web tests bench fuzz)
  file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE ${ROOT}
    ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.h)
  list(APPEND files ${found})
endforeach()
list(FILTER files EXCLUDE REGEX "(^|/)node_modules/")
list(SORT files)
list(LENGTH files count)
if(count EQUAL 0)
  message(FATAL_ERROR "No C++ files found under ${ROOT}")
endif()

set(unformatted "")
foreach(file IN LISTS files)
  execute_process(COMMAND ${CLANG_FORMAT} --style=file --dry-run --Werror ${ROOT}/${file}
    WORKING_DIRECTORY ${ROOT}
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(NOT status EQUAL 0)
    string(APPEND unformatted "  ${file}\n")
  endif()
endforeach()

if(unformatted)
  message(FATAL_ERROR "Not laid out as .clang-format says (run clang-format -i on each):\n${unformatted}")
endif()
message(STATUS "${count} files laid out as .clang-format says")
