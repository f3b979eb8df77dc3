#!/usr/bin/env bash
# The launcher's help, and what keeps the game from starting: said in one clear line, with a failing exit, and
# nothing left behind.
source "$(dirname "$0")/common.sh"

usage=$("$build/nursery" --help) || fail "--help succeeds"
[[ $usage == usage:* && $usage == "$("$here/../../play" --help)" ]] || fail "--help prints the usage, not: $usage"

mkdir "$scratch/here"
refuses() {
  local reason=$1 said
  shift
  ! said=$(cd "$scratch/here" && timeout 30 "$build/nursery" --data "$scratch/data" "$@" 2>&1) ||
    fail "it refuses $*"
  [[ $said == *"$reason"* && $said != *$'\n'* ]] || fail "it says '$reason' and no more, not: $said"
}

refuses "unknown option --fast" --fast
refuses "--size needs a value" --size
refuses "--size needs an upright window" --size 800x600
refuses "--size needs an upright window" --size large
refuses "--data needs a folder" --data ""
refuses "--assets needs a folder" --assets ""
refuses "there is no asset pack" --assets "$scratch"
LC_ALL=C refuses "cannot spell" --data "$scratch/bébé"
refuses "there is no display"
[[ ! -e $scratch/data && -z $(ls -A "$scratch/here") ]] || fail "a refusal leaves nothing behind"

start_display
refuses "cannot keep progress" --data /dev/null/data
start_game
refuses "another copy"
