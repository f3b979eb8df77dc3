#!/usr/bin/env bash
# The real shell in a real window, under the virtual machine's JNI checks.
source "$(dirname "$0")/common.sh"

start_display
start_game
for reminder in "1 3600" "2 90000" "3 176400"; do
  logged "setLocalNotification[${reminder% *}, , Your Daily Bonus is ready! Get it Now!, ${reminder#* }]" ||
    fail "the first launch sets reminder $reminder"
done

click 22 458
eventually "the notice opens" window_named "More games"
click 22 458
answer_dialog "More games" Return
(($(grep -c showMoreApp "$scratch/log") == 1)) || fail "a click behind a dialog is dropped"
click 22 458
answer_dialog "More games" Escape

# Only a click on Leave leaves: both keys stay.
for key in Escape Return; do
  xdotool key Escape
  answer_dialog "Goodbye" "$key"
  ! ends_soon || fail "$key stays in the game"
done
leave_game

start_game
! logged setLocalNotification || fail "the second launch sets no reminder"
leave_game
