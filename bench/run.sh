#!/usr/bin/env bash
# Runs every benchmark program; figures are printed, never judged. The programs measured
# are those of BUILD/bin, or of the folder VORN_BENCH_BIN names.
set -u
build=${1:-build}
[ -n "${VORN_BENCH_BIN:-}" ] && export VORN_BENCH_BIN="$(realpath "$VORN_BENCH_BIN")"
status=0
# One program per bench/*_bench.cpp: what an earlier build left in BUILD/bench is not run.
for source in bench/*_bench.cpp; do
  b="$build/bench/$(basename "$source" .cpp)"
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" || status=1
done
for s in bench/*.sh; do
  [ "$s" = bench/run.sh ] && continue
  [ -f "$s" ] || continue
  echo "== $(basename "$s")"
  bash "$s" "$build" || status=1
done
echo "== vornweb_pages"; "$build"/bench/vornweb_pages || status=1
exit $status
