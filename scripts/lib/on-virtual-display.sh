#!/bin/bash
# on-virtual-display.sh COMMAND [ARG...]: runs COMMAND on a virtual X display
# of its own (Xvfb, 1024 x 768), with DISPLAY and XAUTHORITY set, ends the
# display after it and exits with COMMAND's status. Xvfb's own messages are
# kept and printed when the display cannot start or COMMAND fails.
#
# What xvfb-run does, but without its two races:
# - Xvfb resets itself by default whenever its last client hangs up, and a
#   client that connects in that moment is cut off ("could not connect to
#   display"). Short-lived first clients (a check for a window, a readiness
#   probe) open that moment while the program is still starting; -noreset
#   closes it.
# - xvfb-run -a guesses a free display number from the lock files and fails
#   when another server takes it first. Xvfb -displayfd picks the number
#   itself, as it binds it.
# The display counts as started once a client really connects to it. A start
# that fails is tried again on a fresh server, up to three times; COMMAND
# never is.
set -u

if [ $# -eq 0 ]; then
  echo "usage: $0 COMMAND [ARG...]" >&2
  exit 2
fi

tmp=$(mktemp -d "${TMPDIR:-/tmp}/brevanta-display.XXXXXX") || exit 1
messages=$tmp/xvfb.log
xvfb=

stop_xvfb() {
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
    xvfb=
  fi
}

print_messages() {
  if [ -s "$messages" ]; then
    echo "Xvfb's messages:" >&2
    cat "$messages" >&2
  else
    echo "Xvfb printed nothing." >&2
  fi
}

trap 'stop_xvfb; rm -rf "$tmp"' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Only clients with this run's cookie may connect, as with xvfb-run. The
# server takes every cookie in its file whatever display it names, so the
# entry for the real display is added once Xvfb has chosen it.
cookie=$(mcookie) || exit 1
export XAUTHORITY=$tmp/auth
: >"$XAUTHORITY"
xauth -q add :0 . "$cookie" 2>>"$messages"

# start_xvfb: one start; sets DISPLAY and returns 0 once a client connects,
# else says why on stderr and returns 1 (the server is ended).
start_xvfb() {
  local number=$tmp/display
  : >"$number"
  Xvfb -displayfd 5 -noreset -auth "$XAUTHORITY" -nolisten tcp -screen 0 1024x768x24 \
    5>"$number" </dev/null >>"$messages" 2>&1 &
  xvfb=$!
  # Xvfb writes its display number, with a new line, once it listens.
  local i
  for i in $(seq 200); do
    grep -q '^[0-9][0-9]*$' "$number" 2>/dev/null && break
    if ! kill -0 "$xvfb" 2>/dev/null; then
      wait "$xvfb"
      echo "Xvfb ended with $? before it listened" >&2
      xvfb=
      return 1
    fi
    sleep 0.1
  done
  if ! grep -q '^[0-9][0-9]*$' "$number"; then
    echo "Xvfb gave no display number within 20 s" >&2
    stop_xvfb
    return 1
  fi
  export DISPLAY=:$(cat "$number")
  xauth -q add "$DISPLAY" . "$cookie" 2>>"$messages"
  # Listening is not yet serving: ready means a client really connects.
  if ! timeout 20 xdpyinfo >/dev/null 2>"$tmp/probe"; then
    echo "xdpyinfo could not connect to $DISPLAY: $(cat "$tmp/probe")" >&2
    stop_xvfb
    return 1
  fi
  return 0
}

started=
for _ in 1 2 3; do
  if start_xvfb; then
    started=yes
    break
  fi
done
if [ -z "$started" ]; then
  echo "No virtual display in 3 starts." >&2
  print_messages
  exit 1
fi

"$@"
status=$?
stop_xvfb
[ "$status" -eq 0 ] || print_messages
exit "$status"
