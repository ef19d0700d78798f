#!/bin/sh
# Runs a test binary under the xcb platform on a virtual display of its own
# (Xvfb picks a free display number and says which); where no display can be
# started, on the offscreen platform instead, saying so.
#   xvfb_session.sh XVFB OFFSCREEN-PLATFORM TEST-BINARY [ARGUMENTS...]
xvfb=$1
offscreen=$2
shift 2
dir=$(mktemp -d) || exit 1
pid=
if [ -n "$xvfb" ] && [ -x "$xvfb" ]; then
  "$xvfb" -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
  pid=$!
  tries=0
  while [ ! -s "$dir/display" ] && [ "$tries" -lt 100 ] && kill -0 "$pid" 2>/dev/null; do
    tries=$((tries + 1))
    sleep 0.1
  done
fi
if [ -n "$pid" ] && [ -s "$dir/display" ]; then
  DISPLAY=:$(head -n 1 "$dir/display")
  export DISPLAY
  echo "xvfb_session.sh: display $DISPLAY"
  QT_QPA_PLATFORM=xcb "$@"
  rc=$?
else
  echo "xvfb_session.sh: no virtual display could be started; running offscreen" >&2
  [ -s "$dir/log" ] && cat "$dir/log" >&2
  KVQC_DATE_SWEEP_OFFSCREEN=1 QT_QPA_PLATFORM=$offscreen "$@"
  rc=$?
fi
[ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
rm -rf "$dir"
exit $rc
