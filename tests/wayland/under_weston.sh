#!/usr/bin/env bash
# under_weston.sh WIDTH HEIGHT SCALE EXPECTED COMMAND...: runs COMMAND as the
# one Wayland client of a headless Weston of its own, whose output is WIDTH x
# HEIGHT desktop pixels at SCALE device pixels each. Passes when COMMAND
# succeeds and prints the line EXPECTED.
set -uo pipefail
width=$1 height=$2 scale=$3 expected=$4
shift 4
runtime=$(mktemp -d)
chmod 700 "$runtime"
socket=rollwell-test
XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --width="$width" --height="$height" \
  --scale="$scale" --socket="$socket" --idle-time=0 >"$runtime/weston.log" 2>&1 &
weston=$!
cleanup() {
  kill "$weston" 2>/dev/null
  wait "$weston" 2>/dev/null
  rm -rf "$runtime"
}
trap cleanup EXIT

# The compositor listens once its socket is there.
for _ in $(seq 200); do
  [ -S "$runtime/$socket" ] && break
  sleep 0.05
done
if [ ! -S "$runtime/$socket" ]; then
  echo "FAILED: Weston did not start"
  cat "$runtime/weston.log"
  exit 1
fi

output=$(env -u DISPLAY -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS XDG_RUNTIME_DIR="$runtime" \
  WAYLAND_DISPLAY="$socket" XDG_SESSION_TYPE=wayland QT_QPA_PLATFORM=wayland "$@" 2>&1)
status=$?
echo "$output"
if [ "$status" -ne 0 ]; then
  echo "FAILED: $1 ended with $status"
  exit 1
fi
if ! grep -qxF "$expected" <<<"$output"; then
  echo "FAILED: no line \"$expected\""
  exit 1
fi
