#!/usr/bin/env bash
# One copy of the game at a time plays with a data folder, whichever of the shell and the driver took it first:
# the other refuses in one line with a failing exit, the shell before it opens a window, and the first plays and
# saves on. A copy that is killed leaves the folder free.
source "$(dirname "$0")/common.sh"

data=$scratch/data

# refused COMMAND...: it refuses to start on the held folder, says why in one line, and fails. A shell that had
# opened its window would not end.
refused() {
  local said
  ! said=$(timeout 30 "$@" --data "$data" </dev/null 2>&1) || fail "$* starts on a held folder"
  [[ $said == *"another copy is already playing with $data" && $said != *$'\n'* ]] ||
    fail "$* says why, and no more, not: $said"
}

# stored KEY: what the folder holds at KEY, as a driver that starts on it reads it.
stored() { echo "get $1" | "$build/drive" --data "$data" | sed -n 's/.*"value":\(.*\)}$/\1/p'; }

start_display

# The shell plays.
start_game
refused "$build/drive" --set Coins=900
refused "$build/nursery"
leave_game
[[ $(stored MORVELT_BONUS_PRE_SAVE_TIME) != null && $(stored Coins) == null ]] ||
  fail "the shell saved and the refused driver did not"

# The driver plays, and is told to save once the shell has been refused.
mkfifo "$scratch/orders"
"$build/drive" --data "$data" <"$scratch/orders" >"$scratch/answers" 2>&1 &
driver=$!
exec 3>"$scratch/orders"
echo "get My_Level" >&3
eventually "the driver answers" test -s "$scratch/answers"
refused "$build/nursery"
refused "$build/drive"
echo "open hall" >&3
exec 3>&-
wait "$driver" || fail "the driver ends cleanly: $(<"$scratch/answers")"
[[ $(stored My_Level) == '"1"' ]] || fail "the driver saved its level"

# A shell killed while it plays holds nothing: the next copy saves as usual.
start_game
kill -KILL "$game"
wait "$game" 2>/dev/null || true
"$build/drive" --data "$data" --set Coins=120 </dev/null || fail "a driver starts after a killed shell"
[[ $(stored Coins) == '"120"' ]] || fail "the driver after a killed shell saves"

# Where no lock can be had, the game neither waits nor writes outside its folder: it plays and saves, and says so
# where the game's own lock cannot be had. The shell's own lock guards nothing that the game's does not.
outside=$scratch/outside
for name in progress.lock lock; do
  for thing in "link to a file elsewhere" "link that leads nowhere" folder pipe; do
    rm -rf "$data" "$outside"
    mkdir -p "$data"
    case $thing in
      "link to a file elsewhere") echo "my own notes" >"$outside" && ln -s "$outside" "$data/$name" ;;
      "link that leads nowhere") ln -s "$outside" "$data/$name" ;;
      folder) mkdir "$data/$name" ;;
      pipe) mkfifo "$data/$name" ;;
    esac
    before=$(cat "$outside" 2>/dev/null || echo absent)
    start_game
    if [[ $name == progress.lock ]]; then
      logged "Could not lock the data folder $data (progress.lock is not a plain file)" ||
        fail "a $thing at $name is logged"
    fi
    kill "$game"
    wait "$game" 2>/dev/null || true
    [[ $(stored MORVELT_BONUS_PRE_SAVE_TIME 2>/dev/null) != null ]] || fail "the game beside a $thing at $name saves"
    [[ $(cat "$outside" 2>/dev/null || echo absent) == "$before" ]] || fail "a $thing at $name is written through"
  done
done
