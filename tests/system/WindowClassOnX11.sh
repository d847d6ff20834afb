#!/bin/bash
# Run on an X server (scripts/lib/on-virtual-display.sh): starts the program
# and checks that its main window is the one its launcher entry promises. A
# dock matches a running window to its launcher by the class part of
# WM_CLASS, which must equal the entry's StartupWMClass; else the running
# program shows apart from it.
#   WindowClassOnX11.sh PROGRAM DESKTOP_ENTRY
set -u
program=$1
entry=$2
title="Brevanta by Tolvey"

want=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$want" ] || { echo "$entry has no StartupWMClass"; exit 1; }

QT_QPA_PLATFORM=xcb "$program" &
pid=$!
trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null' EXIT

id=
for _ in $(seq 150); do
  id=$(xwininfo -name "$title" 2>/dev/null | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
  [ -n "$id" ] && break
  kill -0 $pid 2>/dev/null || { echo "the program ended before its window showed"; exit 1; }
  sleep 0.2
done
[ -n "$id" ] || { echo "no window titled \"$title\" showed within 30 seconds"; exit 1; }

# WM_CLASS(STRING) = "instance", "class"
wm_class=$(xprop -id "$id" WM_CLASS)
echo "$wm_class"
class=$(sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p' <<<"$wm_class")
if [ "$class" != "$want" ]; then
  echo "the window's WM_CLASS class is \"$class\", the launcher entry's StartupWMClass \"$want\""
  exit 1
fi
echo "WM_CLASS class and StartupWMClass agree: $want"
