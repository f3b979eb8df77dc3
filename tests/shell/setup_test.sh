#!/usr/bin/env bash
# While another package manager holds apt's locks, the set-up says that it waits, and goes on once they are free; when
# the wait is over, apt says what holds them, and the set-up fails. Here apt keeps its database and locks in a folder
# of its own, where the one package that the set-up misses is installed already: nothing is installed, and the
# machine's own package manager is never locked.
source "$(dirname "$0")/common.sh"

tree=$scratch/tree
mkdir -p "$tree/tools" "$tree/assets/node_modules" "$scratch/bin" "$scratch/apt/state/lists/partial" \
  "$scratch/apt/cache/archives/partial" "$scratch/apt/sources.list.d" "$scratch/dpkg/updates"
cp "$here/../../tools/setup" "$tree/tools"
touch "$tree/assets/package-lock.json" "$tree/assets/node_modules/.installed" "$scratch/apt/sources.list"
cat >"$scratch/apt.conf" <<END
Dir::State "$scratch/apt/state";
Dir::State::status "$scratch/dpkg/status";
Dir::Cache "$scratch/apt/cache";
Dir::Etc::sourcelist "$scratch/apt/sources.list";
Dir::Etc::sourceparts "$scratch/apt/sources.list.d";
Dir::Log "$scratch/apt/log";
END
cat >"$scratch/dpkg/status" <<'END'
Package: xfonts-base
Status: install ok installed
Architecture: all
Version: 1
Description: a package that the set-up misses
END
cat >"$scratch/bin/dpkg-query" <<'END'
#!/bin/sh
[ "$3" = xfonts-base ] || echo installed
END
printf '#!/bin/sh\nexec "$@"\n' >"$scratch/bin/sudo"
# Says how each call of the real apt-get ends.
cat >"$scratch/bin/apt-get" <<END
#!/bin/sh
$(command -v apt-get) "\$@"
status=\$?
echo "\$* ends with \$status" >>"$scratch/apt-calls"
exit \$status
END
chmod +x "$scratch/bin/"*

# set_up SECONDS: the set-up, waiting that long at most.
set_up() {
  rm -f "$scratch/apt-calls"
  PATH=$scratch/bin:$PATH APT_CONFIG=$scratch/apt.conf LC_ALL=C NURSERY_LOCK_WAIT=$1 "$tree/tools/setup" \
    >"$scratch/log" 2>&1
}
installed() { grep -qs "install .* xfonts-base ends with 0" "$scratch/apt-calls"; }

# hold FILE: another package manager holds FILE's lock until it is killed.
hold() {
  "$build/lock_holder" "$1" >"$scratch/held" &
  holder=$!
  eventually "the lock on $1 is held" test -s "$scratch/held"
}
let_go() { kill "$holder" && wait "$holder" || true; }

set_up 30 && installed || fail "the set-up installs what is missing"
! logged "Waiting" || fail "the set-up waits only for a lock that is held"

for lock in apt/state/lists/lock dpkg/lock-frontend dpkg/lock apt/cache/archives/lock; do
  hold "$scratch/$lock"
  set_up 30 &
  installer=$!
  eventually "the set-up says that it waits for $lock" \
    logged "Waiting up to 30 seconds for another package manager to finish: lock_holder holds $scratch/$lock"
  sleep 1
  kill -0 "$installer" 2>/dev/null || fail "the set-up waits while $lock is held"
  let_go
  wait "$installer" && installed || fail "the set-up goes on once $lock is free"
  [[ $(grep -c Waiting "$scratch/log") == 1 ]] || fail "the set-up says once that it waits"
done

hold "$scratch/dpkg/lock-frontend"
started=$SECONDS
! set_up 2 || fail "the set-up fails when the wait is over"
((SECONDS - started >= 2 && SECONDS - started < 20)) || fail "the set-up waits as long as it says"
logged "Waiting up to 2 seconds" && logged "Could not get lock $scratch/dpkg/lock-frontend" && ! installed ||
  fail "apt says what holds the lock"
let_go
