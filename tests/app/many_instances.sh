#!/bin/sh
# 100 starts on one data directory, ten at a time, each round killed with SIGKILL at a
# random moment (often in the middle of a save). A start that finds the directory taken
# must say so in one line and exit with 2; the preference file must never be damaged and
# a key no run touches must survive.
#   sh many_instances.sh CALMBOX DIR
set -u
calmbox="$1"
dir="$2"
rm -rf "$dir"
mkdir -p "$dir/data" "$dir/err"
printf '{\n  "Seed": 12345\n}\n' >"$dir/data/preferences.json"

random() { od -An -N2 -tu2 /dev/urandom | tr -d ' '; }
fail() {
    echo "many_instances: $*" >&2
    exit 1
}

refused=0
n=0
for round in 1 2 3 4 5 6 7 8 9 10; do
    pids=""
    for i in 0 1 2 3 4 5 6 7 8 9; do
        n=$((n + 1))
        "$calmbox" --headless --frames 100000000 --data-dir "$dir/data" >/dev/null 2>"$dir/err/$n" &
        pids="$pids $n:$!"
    done
    sleep "0.$(printf '%03d' $(($(random) % 250)))"
    for entry in $pids; do kill -9 "${entry#*:}" 2>/dev/null; done
    for entry in $pids; do
        wait "${entry#*:}"
        status=$?
        run="${entry%%:*}"
        case $status in
            137) ;;  # killed, refused or not
            2)
                refused=$((refused + 1))
                lines=$(wc -l <"$dir/err/$run")
                [ "$lines" -eq 1 ] || fail "a refused start wrote $lines lines: $(cat "$dir/err/$run")"
                grep -q "already running" "$dir/err/$run" || fail "a refused start said: $(cat "$dir/err/$run")"
                ;;
            *) fail "start $run (round $round) exited with $status: $(cat "$dir/err/$run")" ;;
        esac
    done
done
# Under load the kills above may all land before any start reaches the lock, so one more
# start is made while a running one is known to hold the directory.
"$calmbox" --headless --frames 100000000 --data-dir "$dir/data" >/dev/null 2>"$dir/err/holder" &
holder=$!
# Looks for the holder's lock in /proc/locks rather than trying the lock: a try would
# hold it for an instant and could turn the holder itself away.
holds_lock() {
    [ -e "$dir/data/calmbox.lock" ] || return 1
    inode=$(stat -c %i "$dir/data/calmbox.lock")
    awk -v pid="$holder" -v inode="$inode" '$2 == "FLOCK" && $5 == pid && $6 ~ (":" inode "$") { found = 1 } END { exit !found }' /proc/locks
}
waited=0
until holds_lock; do
    kill -0 "$holder" 2>/dev/null || fail "the holding start ended: $(cat "$dir/err/holder")"
    waited=$((waited + 1))
    [ "$waited" -le 600 ] || fail "the holding start never locked the data directory"
    sleep 0.1
done
"$calmbox" --headless --frames 2 --data-dir "$dir/data" >/dev/null 2>"$dir/err/second"
status=$?
kill -9 "$holder" 2>/dev/null
wait "$holder" 2>/dev/null
[ "$status" -eq 2 ] || fail "a start beside a running one exited with $status: $(cat "$dir/err/second")"
[ "$(wc -l <"$dir/err/second")" -eq 1 ] || fail "the refused start wrote: $(cat "$dir/err/second")"
grep -q "already running" "$dir/err/second" || fail "the refused start said: $(cat "$dir/err/second")"
refused=$((refused + 1))

ls "$dir/data" | grep -q damaged && fail "a file was set aside as damaged: $(ls "$dir/data")"
"$calmbox" --headless --frames 2 --data-dir "$dir/data" >/dev/null 2>"$dir/err/last" || fail "the last start failed: $(cat "$dir/err/last")"
[ -s "$dir/err/last" ] && fail "the last start logged: $(cat "$dir/err/last")"
grep -q '"Seed": 12345' "$dir/data/preferences.json" || fail "the untouched key is gone: $(head -c 300 "$dir/data/preferences.json")"
ls "$dir/data" | grep -q '\.tmp-' && fail "temporary files were left: $(ls "$dir/data")"
echo "many_instances: $n starts, $refused refused, no damaged file"
