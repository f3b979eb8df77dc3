#!/usr/bin/env bash
# A share opens one viewer, and the share button comes back only when the player comes back to the game: to its
# window, or by closing the viewer.
source "$(dirname "$0")/common.sh"

# The stand-in viewer notes each picture that it is asked to show, and shows it in a window at the top left.
cat >"$scratch/viewer" <<END
#!/bin/sh
echo "\$1" >>"$scratch/viewed"
exec xmessage -name viewer -buttons close:0 "\$1"
END
chmod +x "$scratch/viewer"
: >"$scratch/viewed"
viewers() { (($(wc -l <"$scratch/viewed") == $1)); }
viewer_windows() { xwininfo -root -tree | grep -F '"viewer"' | grep -o '^ *0x[0-9a-f]*' | tr -d ' '; }
showing() { (($(viewer_windows | wc -l) == $1)); }
close_viewer() { xdotool windowraise "$1" mousemove --window "$1" 20 40 click 1; }
share() { click 280 440; }

# tap_until WHAT TEXT X Y...: taps the points in turn, a second apart, until the game says TEXT.
tap_until() {
  local what=$1 text=$2 deadline=$((SECONDS + 30)) i
  shift 2
  until logged "$text"; do
    ((SECONDS < deadline)) || fail "$what"
    for ((i = 1; i < $#; i += 2)); do
      click "${!i}" "${@:i+1:1}"
      sleep 1
    done
  done
}

start_display
start_game "-Dnursery.viewer=$scratch/viewer"
tap_until "the hall opens" LX_HallScene 160 172
tap_until "the wardrobe, then the display open" loadChartBoost 292 168 282 395

for _ in 1 2 3 4; do
  share
  sleep 0.1
done
eventually "the viewer opens" window_named viewer
first=$(window_named viewer)
sleep 1
viewers 1 || fail "four quick taps open one viewer"

xdotool windowfocus "$first" sleep 0.3
share
sleep 1
viewers 1 || fail "a tap while the viewer has the focus shares nothing"
xdotool windowfocus "$window" sleep 0.3
share
eventually "the game's window regains the focus, and the share button comes back" viewers 2
eventually "the second viewer shows" showing 2
second=$(viewer_windows | grep -vx "$first")

close_viewer "$first"
eventually "the first viewer closes" showing 1
share
sleep 1
viewers 2 || fail "an earlier share's viewer closing is no return"
close_viewer "$second"
eventually "the second viewer closes" showing 0
share
eventually "closing the viewer brings the share button back" viewers 3

eventually "the third viewer shows" showing 1
close_viewer "$(viewer_windows)"
eventually "the third viewer closes" showing 0
sleep 0.5
leave_game
