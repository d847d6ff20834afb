# The page's build, shared by scripts/run --web, scripts/test,
# scripts/package and scripts/bench. Sourced after packages.sh.

# build_site [CMAKE_ARGS...]: installs what is missing, configures the
# WebAssembly build in build-web with Emscripten and builds the site into
# build-web/site.
build_site() {
  ensure_packages "${WEB_PACKAGES[@]}"
  ensure_web_tools
  local launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  emcmake cmake -S . -B build-web -G Ninja -DBREVANTA_WEB=ON "${launcher[@]}" "$@"
  cmake --build build-web -j2 --target brevanta_site
}
