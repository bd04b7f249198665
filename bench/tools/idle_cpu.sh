#!/bin/sh
# Idle CPU of a windowed run: starts COMMAND, lets it settle, then samples its CPU time
# once a second for SECONDS seconds and prints every sample and the median, in percent
# of one core. Run it under xvfb-run.   idle_cpu.sh SECONDS COMMAND [ARG ...]
set -eu
seconds="$1"; shift
"$@" >/dev/null 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
sleep 3
hz=$(getconf CLK_TCK)
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
prev=$(ticks)
samples=""
i=0
while [ "$i" -lt "$seconds" ]; do
    sleep 1
    now=$(ticks)
    samples="$samples $(( (now - prev) * 100 / hz ))"
    prev=$now
    i=$((i + 1))
done
echo "samples (% of a core):$samples"
echo "$samples" | tr ' ' '\n' | grep -v '^$' | sort -n | awk '{a[NR]=$1} END {m = (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2; print "median: " m " %"}'
