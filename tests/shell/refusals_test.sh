#!/usr/bin/env bash
# The launcher's help, and what keeps the game from starting: said in one clear line, with a failing exit, and
# nothing left behind.
source "$(dirname "$0")/common.sh"

usage=$("$build/nursery" --help) || fail "--help succeeds"
[[ $usage == usage:* && $usage == "$("$here/../../play" --help)" ]] || fail "--help prints the usage, not: $usage"

mkdir "$scratch/here"
# refuses REASON [OPTION]...: the game, started through the command in $through when there is one.
through=()
refuses() {
  local reason=$1 said
  shift
  ! said=$(cd "$scratch/here" && timeout 30 "${through[@]}" "$build/nursery" --data "$scratch/data" "$@" 2>&1) ||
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
# Where progress cannot be kept, the refusal says why.
touch "$scratch/file"
refuses "cannot keep progress in $scratch/file/data: $scratch/file is a file, not a folder" --data "$scratch/file/data"

# Read-only disks, one empty and one with progress on it, mounted where only the game sees them.
mkdir -p "$scratch/empty" "$scratch/kept/album"
touch "$scratch/kept/lock"
through=(unshare --mount sh -c 'mount -t tmpfs -o ro tmpfs "$1" && mount --bind -o ro "$2" "$2" && shift 2 && exec "$@"'
  - "$scratch/empty" "$scratch/kept")
if "${through[@]}" true 2>/dev/null; then
  refuses "cannot keep progress in $scratch/empty/data: the disk is read-only" --data "$scratch/empty/data"
  refuses "cannot keep progress in $scratch/kept: the disk is read-only" --data "$scratch/kept"
else
  echo "SKIPPED: no read-only disk can be mounted here" >&2
fi

# A folder that the player may not write into; root may write anywhere, so as root the game runs as nobody.
mkdir -m 555 "$scratch/locked"
through=()
if ((EUID == 0)); then
  through=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  chmod o+x "$scratch"
fi
refuses "cannot keep progress in $scratch/locked/data: permission denied" --data "$scratch/locked/data"
through=()

# The game's own I/O error is no refusal about its data folder: it fails as itself.
mkdir "$scratch/failing"
ln -s "$build"/{nursery,nursery.jar,libnursery_surface.so,assets} "$scratch/failing"
ln -s "$build/libfailing_game.so" "$scratch/failing/libnursery.so"
! said=$(timeout 30 "$scratch/failing/nursery" --data "$scratch/data" 2>&1) || fail "a failing game fails"
[[ $said == *"java.io.IOException: the game's own disk failed"* && $said != *"cannot keep progress"* ]] ||
  fail "a failing game says its own error, not: $said"

start_game
refuses "another copy"
