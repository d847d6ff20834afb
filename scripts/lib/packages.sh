# Debian packages the project needs, and a helper that installs the missing
# ones. Sourced by the scripts in scripts/.

# netpbm makes the theme icons' PNGs from the XPM drawings.
# nlohmann-json3-dev reads and writes Brevanta files.
# The catalogs: gettext (xgettext, msgfmt) for the core's, Qt Linguist's
# lupdate and lrelease (qt6-l10n-tools) and their CMake functions
# (qt6-tools-dev) for the windows', and Qt's own catalogs for its dialogs.
BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-qpa-plugins fonts-liberation2 netpbm
                gettext qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
                nlohmann-json3-dev)
# A virtual display (scripts/lib/on-virtual-display.sh): Xvfb, xauth for its
# cookie, x11-utils for the readiness check (xdpyinfo) and xwininfo.
RUN_PACKAGES=(xvfb xauth x11-utils)
# The Debian package: dpkg-shlibdeps (dpkg-dev) and file, which CPack uses
# to find the libraries the program links.
PACKAGE_PACKAGES=(dpkg-dev file)
# icoutils makes the Windows icon, which only Windows and the tests use; the
# X11 window test needs the run packages; the package test also runs lintian.
# qt6-base-private-dev: the accessibility tests switch on Qt's platform
# accessibility to hear its events. dbus-daemon to xdotool: the screen reader
# test reads the real program over the accessibility bus on a virtual display.
# The Orca test listens to the real screen reader: Orca, and speech through
# speech-dispatcher's espeak-ng module (a recommendation of speech-dispatcher
# that apt would skip here), sent to ALSA's null device by the test.
# poppler-utils: the print test reads the exported PDF back (pdftotext, pdfinfo).
# libxml2-utils: the worksheet test checks the Moodle quiz with xmllint.
# xdg-utils, shared-mime-info and libglib2.0-bin: the MIME type test asks
# xdg-mime what a .brevanta file is, as a GNOME file manager would.
# clang-format: the layout check of every C++ file (format_check).
TEST_PACKAGES=(libgtest-dev libgmock-dev clang clang-format libclang-rt-14-dev poppler-utils libxml2-utils
               binutils-mingw-w64-i686 desktop-file-utils appstream icoutils
               xdg-utils shared-mime-info libglib2.0-bin
               "${RUN_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}" lintian
               qt6-base-private-dev dbus-daemon at-spi2-core python3-pyatspi xdotool
               orca speech-dispatcher speech-dispatcher-espeak-ng)
# The core in WebAssembly against the core native: Emscripten, Debian's
# node-acorn that its tools load, and Node to run the result.
BENCH_PACKAGES=(libbenchmark-dev emscripten node-acorn nodejs)
# The page: Emscripten (with Debian's node-acorn, which its tools load from
# Node's module path) compiles the core to WebAssembly; Node builds the page
# (TypeScript, from web/package-lock.json) and drives the browser tests;
# Debian's Chromium is the browser; netpbm makes the icons, gettext the
# catalogs, zip nothing but scripts/package's zip of the site. (npm: see
# ensure_web_tools.)
WEB_PACKAGES=(cmake ninja-build emscripten node-acorn nodejs chromium netpbm gettext
              nlohmann-json3-dev zip)
# The fuzz build: clang with libFuzzer and the sanitizer runtimes; it builds
# the core's unit tests too, hence GoogleTest, and the layout check.
FUZZ_PACKAGES=(cmake ninja-build clang clang-format libclang-rt-14-dev libgtest-dev libgmock-dev nlohmann-json3-dev)

# ensure_web_tools: the page's npm packages as web/package-lock.json pins
# them, installed with `npm ci` when they are missing or the lock file has
# changed since (npm ci starts from an empty node_modules every time).
ensure_web_tools() {
  # A Node.js of its own kind brings its npm along, and Debian's npm package
  # would ask for Debian's Node instead: only a machine without npm gets it.
  command -v npm >/dev/null || ensure_packages npm
  local stamp=web/node_modules/.brevanta-lock
  if [ -f "$stamp" ] && cmp -s web/package-lock.json "$stamp"; then return 0; fi
  (cd web && npm ci --no-audit --no-fund)
  cp web/package-lock.json "$stamp"
}

# ensure_packages PKG...: installs those of PKG that dpkg does not list as
# installed. Uses sudo when not root; downloads only through apt.
ensure_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg -s "$p" 2>/dev/null | grep -q '^Status: install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
