#!/usr/bin/env bash
# Texts cross the bridge as real UTF-8, both ways: paths with any character keep the game's files.
source "$(dirname "$0")/common.sh"
# Its texts and folder names are UTF-8, which the virtual machine reads arguments in only under a UTF-8 locale.
export LC_ALL=C.UTF-8

album="$scratch/album 🍼/"
mkdir -p "$album"
compile_java -d "$scratch/probe" "$here/TextProbe.java"
java -Xcheck:jni -Djava.library.path="$build" -cp "$scratch/probe" nursery.TextProbe "$album" >"$scratch/log" 2>&1 ||
  fail "the probe runs"
diff - "$scratch/log" <<'END' || fail "the texts arrive whole"
library has
shell has
library has 70 6c 61 69 6e
shell has 0070 006c 0061 0069 006e
library has 62 c3 a9 62 c3 a9
shell has 0062 00e9 0062 00e9
library has e8 b5 a4 e3 81 a1 e3 82 83 e3 82 93
shell has 8d64 3061 3083 3093
library has f0 9f 8d bc 20 62 6f 74 74 6c 65
shell has d83c df7c 0020 0062 006f 0074 0074 006c 0065
library has 61 00 62
shell has 0061 0000 0062
library has 6c 6f 6e 65 20 ef bf bd
shell has 006c 006f 006e 0065 0020 fffd
shell has fffd
shell has 0063 0075 0074 0020 fffd
shell has fffd fffd
shell has fffd fffd fffd fffd fffd fffd
shell has fffd fffd fffd fffd 0021
shell finds the file
survived
END
[[ $(<"$album/screen.png") == picture ]] || fail "the picture is in the album"

# The shell's own window takes its texts the same way.
start_display
compile_java -cp "$build/nursery.jar" -d "$scratch/probe" "$here/TitleProbe.java"
java -Xcheck:jni -Djava.library.path="$build" -cp "$build/nursery.jar:$scratch/probe" nursery.TitleProbe "🍼 probe" \
  >"$scratch/log" 2>&1 &
eventually "the probe's window opens" logged "window open"
title=$(LC_ALL=C xprop -id "$(xdotool search --classname little-nursery | head -n 1)" _NET_WM_NAME)
[[ $title == *'"\360\237\215\274 probe"'* ]] || fail "the window's title arrives whole: $title"
kill %% 2>/dev/null || true

# The game itself, twice on one folder: the second launch finds the first one's progress.
data="$scratch/baby 🍼"
launch() {
  NURSERY_JAVA_OPTIONS=-Xcheck:jni "$build/nursery" --size 320x480 --data "$data" --verbose >"$scratch/log" 2>&1 &
  game=$!
  eventually "the first frame is drawn" logged "first frame"
  window=$(window_named "Little Nursery - ")
  xdotool windowfocus "$window"
}
launch
logged setLocalNotification || fail "the first launch sets the reminders"
leave_game
launch
! logged setLocalNotification || fail "the second launch sets no reminder"
leave_game
