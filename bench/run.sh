#!/usr/bin/env bash
# Runs every benchmark program; figures are printed, never judged. The programs measured
# are those of BUILD/bin, or of the folder VORN_BENCH_BIN names.
set -u
build=${1:-build}
[ -n "${VORN_BENCH_BIN:-}" ] && export VORN_BENCH_BIN="$(realpath "$VORN_BENCH_BIN")"
status=0
for b in "$build"/bench/*_bench; do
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
