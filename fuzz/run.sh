#!/usr/bin/env bash
# Runs every harness of a fuzz build for the given number of seconds each, starting from
# the seeds in fuzz/corpus/<harness> and its dictionary fuzz/dict/<harness>.dict, and
# prints executions per second and findings per harness. What a harness finds is kept
# in <build>/fuzz/findings/<harness>/ (emptied when the harness runs again); the run fails when anything was found.
# usage: fuzz/run.sh BUILD_DIR SECONDS [HARNESS...]
set -u
build=${1:?build folder}
seconds=${2:-60}
shift 2 || true
here=$(cd "$(dirname "$0")" && pwd)
out="$build/fuzz"

harnesses=("$@")
if [ ${#harnesses[@]} -eq 0 ]; then
  for f in "$out"/fuzz_*; do [ -x "$f" ] && harnesses+=("$(basename "$f" | sed 's/^fuzz_//')"); done
fi

summary=()
status=0
for h in "${harnesses[@]}"; do
  work="$out/corpus/$h" findings="$out/findings/$h" log="$out/logs/$h.log"
  rm -rf "$findings"
  mkdir -p "$work" "$findings" "$(dirname "$log")"
  if [ ! -x "$out/fuzz_$h" ]; then
    echo "   no harness $out/fuzz_$h"; status=1; continue
  fi
  args=(-max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -malloc_limit_mb=256
        -print_final_stats=1 -artifact_prefix="$findings/")
  [ -f "$here/dict/$h.dict" ] && args+=(-dict="$here/dict/$h.dict")
  seeds=()
  [ -d "$here/corpus/$h" ] && seeds+=("$here/corpus/$h")
  echo "== $h: ${seconds}s"
  "$out/fuzz_$h" "${args[@]}" "$work" "${seeds[@]}" >"$log" 2>&1
  code=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  time=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  found=$(find "$findings" -type f | wc -l)
  if [ "$code" -ne 0 ] || [ "$found" -ne 0 ]; then
    status=1
    grep -m 5 -E 'ERROR|promise broken|SUMMARY|runtime error' "$log"
    echo "   findings in $findings (log $log)"
  fi
  summary+=("$(printf '%-16s %12s execs %10s execs/s %4s findings' "$h" "${runs:-?}" "${time:-?}" "$found")")
done
echo "== fuzz summary"
printf '%s\n' "${summary[@]}"
exit $status
