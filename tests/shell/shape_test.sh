#!/usr/bin/env bash
# A window forced to another shape shows the game in the shape it was laid out for, as large as fits and centred,
# on black bars; a click lands where it is seen, and a click on a bar does nothing.
source "$(dirname "$0")/common.sh"

shot=$scratch/shot.png

shot_size() { identify -format '%wx%h' "$shot"; }

# The part of the shot that is not black, as WxH+X+Y: a black border makes black the colour to trim.
picture_in_shot() {
  convert "$shot" -bordercolor black -border 1 -format '%@' info: |
    awk -F'[x+]' '{ print $1 "x" $2 "+" $3 - 1 "+" $4 - 1 }'
}

# shows W H PLACE: the window, forced to W x H, shows the game's picture at PLACE and is black around it.
shows() {
  local seen="" deadline=$((SECONDS + 10))
  while ((SECONDS < deadline)); do
    import -window "$window" "$shot" 2>/dev/null || true
    seen="$(shot_size) with the picture at $(picture_in_shot)"
    [[ $seen == "${1}x$2 with the picture at $3" ]] && return
    sleep 0.2
  done
  fail "at $1 x $2 the game shows at $3 on black, but the window is $seen"
}

# still_part PLACE: the picture at PLACE in the shot, at 320 x 480 and without More and PLAYTIME!, which pulse.
still_part() {
  convert "$shot" -crop "$1" +repage -resize '320x480!' \
    -fill black -draw 'rectangle 0,0 64,64' -draw 'rectangle 230,370 320,480' png:-
}

# difference PLACE: from 0 to 1, how far the still part at PLACE is from that of the first shape.
difference() {
  still_part "$1" | compare -metric RMSE - "$scratch/first.png" null: 2>&1 | grep -o '(.*)' | tr -d '()' || true
}

# The title comes in moving: its first picture is one that stands still from one shot to the next.
title_stands_still() {
  import -window "$window" "$shot"
  [[ -f $scratch/first.png && $(difference 320x480+0+0) == 0 ]] && return
  still_part 320x480+0+0 >"$scratch/first.png"
  return 1
}

# The picture at PLACE is that of the first shape, scaled, and neither squashed, cut nor moved.
looks_as_at_first() {
  local by
  by=$(difference "$1")
  awk -v by="$by" 'BEGIN { exit !(by < 0.03) }' || fail "at $1 the picture differs from the first by $by"
}

more_apps() { grep -c showMoreApp "$scratch/log" || true; }

# tap X Y: a click at window pixels from the top left.
tap() { xdotool mousemove --window "$window" "$1" "$2" mousedown 1 sleep 0.05 mouseup 1; }

start_display
start_game
xdotool windowmove "$window" 0 0
shows 320 480 320x480+0+0
eventually "the title stands still" title_stands_still

# Each shape: the window's size, where the picture goes, and a point on a bar beside the title's More button.
for shape in "600 480 320x480+140+0 70 22" "320 700 320x480+0+110 22 55" "800 600 400x600+200+0 100 27"; do
  read -r width height place bar_x bar_y <<<"$shape"
  xdotool windowsize "$window" "$width" "$height"
  shows "$width" "$height" "$place"
  looks_as_at_first "$place"

  # More sits 22 points from the top left of the 320 x 480 picture.
  read -r w h x y < <(tr 'x+' '  ' <<<"$place")
  more_x=$((x + 22 * w / 320)) more_y=$((y + 22 * h / 480))
  count=$(more_apps)
  tap "$bar_x" "$bar_y"
  sleep 1
  if ((count != $(more_apps))) || window_named "More games" >/dev/null; then
    fail "at $width x $height a click on a bar acts"
  fi
  tap "$more_x" "$more_y"
  answer_dialog "More games" Return
  ((count + 1 == $(more_apps))) || fail "at $width x $height a click on More opens the notice"
done

xdotool windowsize "$window" 320 480
shows 320 480 320x480+0+0
looks_as_at_first 320x480+0+0
count=$(more_apps)
tap 22 22
answer_dialog "More games" Return
((count + 1 == $(more_apps))) || fail "back at 320 x 480 a click on More opens the notice"

# A finger that strays from the picture onto a bar stays at its edge, which the Games button reaches: its lift there
# opens the games. (More would not do: it pulses, and at times its edge is off the picture's.)
xdotool windowsize "$window" 600 480
shows 600 480 320x480+140+0
xdotool mousemove --window "$window" 181 439 mousedown 1 sleep 0.1 mousemove --window "$window" 70 439 sleep 0.1 \
  mouseup 1
eventually "a lift on a bar ends a press on the picture" logged "logFlurryEvent[MiniGamesFromStart]"
leave_game
