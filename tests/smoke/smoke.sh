#!/usr/bin/env bash
# Starts a game executable headless as a player would, twice, in a data folder of its own:
#   smoke.sh <executable> <line that shows the first scene is ready>
# The first run ends with SIGTERM, the second with SIGINT; each must exit with status 0 and a clean
# sanitizer report. The first run must leave a save file; the second must load it: while it runs
# the file is untouched (a new profile would be saved at once), and its closing save writes the
# same profile back.
set -uo pipefail
exe=$1
ready=$2
timeout=${SMOKE_TIMEOUT:-240}

work=$(mktemp -d "${TMPDIR:-/tmp}/vx-smoke.XXXXXX")
pid=
cleanup() {
    [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
export HOME=$work/home XDG_DATA_HOME=$work/home/data XDG_CONFIG_HOME=$work/home/config
export XDG_CACHE_HOME=$work/home/cache XDG_DOCUMENTS_DIR=$work/home/docs
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
mkdir -p "$HOME"
save=$XDG_DATA_HOME/Volantrix/vx.sav

fail() {
    echo "FAIL: $*"
    for log in "$work"/run*.log; do
        [ -f "$log" ] && { echo "--- $log (last lines)"; tail -n 40 "$log"; }
    done
    exit 1
}

# start <run name>: starts the game and waits for the ready line.
start() {
    log=$work/$1.log
    "$exe" >"$log" 2>&1 &
    pid=$!
    local waited=0
    until grep -qF -- "$ready" "$log"; do
        kill -0 "$pid" 2>/dev/null || fail "$1: the game ended before \"$ready\""
        [ "$waited" -ge $((timeout * 10)) ] && fail "$1: no \"$ready\" within ${timeout}s"
        sleep 0.1
        waited=$((waited + 1))
    done
}

# stop <run name> <signal>: ends the game with the signal and checks how it ended.
stop() {
    kill "-$2" "$pid"
    wait "$pid"
    local status=$?
    pid=
    [ "$status" -eq 0 ] || fail "$1: exit status $status after SIG$2"
    if grep -qE "Sanitizer|runtime error:" "$work/$1.log"; then fail "$1: sanitizer report"; fi
}

day=$(date +%F)
start run1
stop run1 TERM
[ -s "$save" ] || fail "run1: no save file at $save"
cp "$save" "$work/first.sav"

start run2
cmp -s "$save" "$work/first.sav" || fail "run2: the save file changed at start (not loaded)"
stop run2 INT
[ -s "$save" ] || fail "run2: the save file is gone"
# A new day is counted into the profile: the bytes may then differ.
if [ "$(date +%F)" = "$day" ]; then
    cmp -s "$save" "$work/first.sav" || fail "run2: the closing save differs from the profile loaded"
fi
echo "PASS: $(basename "$exe")"
