#!/usr/bin/env bash
# What keeps the game from starting is said in one clear line, with a failing exit.
source "$(dirname "$0")/common.sh"

refuses() {
  local reason=$1 said
  shift
  ! said=$(timeout 30 "$build/nursery" --data "$scratch/data" "$@" 2>&1) || fail "it refuses $*"
  [[ $said == *"$reason"* && $said != *$'\n'* ]] || fail "it says '$reason' and no more, not: $said"
}

refuses "unknown option --fast" --fast
refuses "--size needs a value" --size
refuses "--size needs an upright window" --size 800x600
refuses "--size needs an upright window" --size large
refuses "there is no asset pack" --assets "$scratch"
refuses "cannot keep progress" --data /dev/null/data
LC_ALL=C refuses "cannot spell" --data "$scratch/bébé"
refuses "there is no display"

start_display
start_game
refuses "another copy"
