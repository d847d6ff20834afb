# What the whole build needs when it makes WebAssembly: Emscripten's
# toolchain, the exception handling every target shares, and Node to run
# what it builds. Included by the top-level CMakeLists.txt before any target.

if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "BREVANTA_WEB builds with Emscripten: configure with\n"
    "  emcmake cmake -S . -B build-web -G Ninja -DBREVANTA_WEB=ON")
endif()
if(BREVANTA_WINDOWS)
  message(FATAL_ERROR "The Qt windows do not build with Emscripten: leave BREVANTA_WINDOWS off with BREVANTA_WEB")
endif()

# Every failure of the core is a C++ exception that a handler's caller
# catches. WebAssembly's own exception handling costs nothing until one is
# thrown, where Emscripten's JavaScript emulation wraps every call that may
# throw and would slow "Do it!" down several times over. Every current
# browser has it (Chrome and Edge 95, Firefox 100, Safari 15.2), and Node
# does. Compiled and linked alike, into every target, GoogleTest included.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# Emscripten's linker runs its JavaScript tools with Node, which need
# acorn: Debian's node-acorn, in Debian's folder of Node modules. Node from
# elsewhere (NodeSource's) does not look there, so the linker is told.
find_path(BREVANTA_NODE_MODULES acorn/package.json PATHS /usr/share/nodejs /usr/lib/nodejs
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${BREVANTA_NODE_MODULES})

# Node runs the tests and the benchmark. Node 20's own fetch takes the path
# of the .wasm file for a URL and fails; without it, Emscripten's loader
# reads the file from the disk.
find_program(BREVANTA_NODE NAMES node nodejs REQUIRED)
set(BREVANTA_NODE_COMMAND ${BREVANTA_NODE} --no-experimental-fetch CACHE INTERNAL "Node as the web build runs its programs")

# Where the site is put together: index.html at its root, the core beside it,
# the catalogs under locale/.
set(BREVANTA_SITE_DIR ${CMAKE_BINARY_DIR}/site CACHE INTERNAL "The static site")
