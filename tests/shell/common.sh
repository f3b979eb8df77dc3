# What the shell's tests share. Each takes the build folder as its argument.
set -euo pipefail

build=$(cd "$1" && pwd)
here=$(dirname "$0")
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
export SDL_AUDIODRIVER=dummy
unset JAVA_TOOL_OPTIONS JDK_JAVA_OPTIONS SDL_VIDEODRIVER WAYLAND_DISPLAY DISPLAY

# Java sources are UTF-8, whatever the locale of the one who runs the tests.
compile_java() { javac -encoding UTF-8 "$@"; }

fail() {
  echo "FAILED: $*" >&2
  [[ ! -f $scratch/log ]] || cat "$scratch/log" >&2
  exit 1
}

# eventually WHAT COMMAND...: the command succeeds within half a minute.
eventually() {
  local what=$1 deadline=$((SECONDS + 30))
  shift
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || fail "$what"
    sleep 0.1
  done
}

start_display() {
  Xvfb -displayfd 1 -screen 0 800x1200x24 -nolisten tcp -noreset >"$scratch/display" 2>/dev/null &
  eventually "a display starts" test -s "$scratch/display"
  DISPLAY=:$(<"$scratch/display")
  export DISPLAY
}

logged() { grep -qF -- "$1" "$scratch/log"; }

window_named() { xwininfo -root -tree | grep -F "\"$1" | grep -o '0x[0-9a-f]*' | head -n 1; }
no_window_named() { ! window_named "$1"; }

# start_game [JAVA_OPTION]...: a window of 320 x 480 pixels, so that a pixel is a point.
start_game() {
  NURSERY_JAVA_OPTIONS="-Xcheck:jni $*" "$build/nursery" --size 320x480 --data "$scratch/data" --verbose \
    >"$scratch/log" 2>&1 &
  game=$!
  eventually "the first frame is drawn" logged "first frame"
  window=$(window_named "Little Nursery - ")
  xdotool windowfocus "$window"
}

# X and Y are points from the bottom left.
point_at() { xdotool mousemove --window "$window" "$1" $((480 - $2)); }
click() { point_at "$1" "$2" && xdotool mousedown 1 sleep 0.05 mouseup 1; }

answer_dialog() {
  eventually "the dialog '$1' opens" window_named "$1"
  xdotool sleep 0.3 windowfocus "$(window_named "$1")" sleep 0.2 key "$2"
  eventually "the dialog '$1' closes" no_window_named "$1"
  xdotool windowfocus "$window" sleep 0.2 2>/dev/null || true # the game may have ended
}

# Whether the game ends within two seconds.
ends_soon() { timeout 2 tail --pid="$game" -f /dev/null; }

# Leave is the first of the two buttons, left of the dialog's middle, along its foot.
leave_game() {
  xdotool key Escape
  eventually "the dialog 'Goodbye' opens" window_named "Goodbye"
  local dialog width height
  dialog=$(window_named "Goodbye")
  read -r width height < <(xwininfo -id "$dialog" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')
  xdotool sleep 0.3 mousemove --window "$dialog" $((width / 2 - 45)) $((height - 28)) click 1
  wait "$game" || fail "the game ends cleanly"
  ! grep -v '^shell: ' "$scratch/log" || fail "there is no warning"
}
