#!/usr/bin/env bash
# Start-up and keystroke latency of the tracker in a real terminal (tmux, 80x25), as
# medians over several runs. Figures are printed, never judged: the script ends with 0
# whatever the times, and says what it could not measure.
#
#   bash bench/tracker_tmux.sh [build-dir]
#
# Settings from the environment:
#   BENCH_PROGRAM       program to run                                ($build/bin/VORN2_0B)
#   BENCH_RUNS          program starts                                (5)
#   BENCH_KEYS_PER_RUN  keystrokes timed per start                    (5)
#   BENCH_READY_TEXT    text that shows the first frame is complete   ("Segment:")
#   BENCH_STATUS_TEXT   status line text that must be visible as well ("F10 Reset")
#   BENCH_SETUP_KEYS    tmux keys sent after the first frame, before the timed keys
#                       ("Enter": closes the About box)
#   BENCH_KEY           tmux keys whose redraws are timed, used in turn ("M-2 M-1": All
#                       Characters and Characters Acting to the front; no step sound
#                       holds the redraw back); each must change the screen below the
#                       menu bar, whose clock changes by itself
#   BENCH_TIMEOUT       seconds to wait for any one screen            (10)
set -u
export LC_NUMERIC=C

build=${1:-build}
program=${BENCH_PROGRAM:-$build/bin/VORN2_0B}
runs=${BENCH_RUNS:-5}
keys_per_run=${BENCH_KEYS_PER_RUN:-5}
ready_text=${BENCH_READY_TEXT:-Segment:}
status_text=${BENCH_STATUS_TEXT:-F10 Reset}
setup_keys=${BENCH_SETUP_KEYS-Enter}
read -r -a timed_keys <<<"${BENCH_KEY:-M-2 M-1}"
timeout_us=$(( ${BENCH_TIMEOUT:-10} * 1000000 ))
name=$(basename "$program")

if ! command -v tmux >/dev/null; then
  echo "tracker_tmux: tmux is not installed; skipped"
  exit 0
fi
if [ ! -x "$program" ]; then
  echo "tracker_tmux: $program is not built; skipped"
  exit 0
fi
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")

# A server of our own, its socket in a temporary directory that goes at exit.
base=$(mktemp -d "${TMPDIR:-/tmp}/vorn-bench-XXXXXX")
sock=$base/tmux.sock
trap 'tmux -S "$sock" kill-server >/dev/null 2>&1; rm -rf "$base"' EXIT
term=screen
infocmp tmux-256color >/dev/null 2>&1 && term=tmux-256color
printf 'set -g default-terminal %s\nset -g status off\nset -g remain-on-exit on\nset -g escape-time 0\n' \
  "$term" >"$base/tmux.conf"

t() { env -u TMUX -u LC_ALL LANG=C.UTF-8 tmux -u -S "$sock" -f "$base/tmux.conf" "$@"; }
now_us() { local s=$EPOCHREALTIME; now=${s//[.,]/}; }
capture() { screen=$(t capture-pane -p -t bench 2>/dev/null); }
# The screen below the top line: the menu bar's clock and memory figure change on their own.
below_menu() { below=${screen#*$'\n'}; }
pane_dead() { [ "$(t display -p -t bench '#{pane_dead}' 2>/dev/null)" = 1 ]; }

# Statistics over whitespace-separated microsecond figures, printed in milliseconds.
summary() {
  printf '%s\n' "$@" | sort -n | awk '
    NF { v[++n] = $1 }
    END {
      NR = n
      if (NR == 0) { print "n/a"; exit }
      m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      printf "median %.1f ms (min %.1f, max %.1f; %d samples)\n", m / 1000, v[1] / 1000, v[NR] / 1000, NR
    }'
}

# The server runs before the first timed start, so its own start-up is not counted.
t new-session -d -s idle sleep 1000000 || { echo "tracker_tmux: tmux cannot start; skipped"; exit 0; }

frames=() keystrokes=() notes=()
for ((run = 1; run <= runs; run++)); do
  rm -rf "$base/work" && mkdir "$base/work"
  now_us; start=$now
  t new-session -d -s bench -x 80 -y 25 -c "$base/work" env "$program"
  reached=
  while :; do
    capture; now_us
    if [[ $screen == *"$ready_text"* && $screen == *"$status_text"* ]]; then
      reached=$((now - start)); break
    fi
    if pane_dead; then notes+=("run $run: $name ended before its first complete frame"); break; fi
    if ((now - start > timeout_us)); then notes+=("run $run: no complete frame in time"); break; fi
  done
  if [ -n "$reached" ]; then
    frames+=("$reached")
    [ -n "$setup_keys" ] && t send-keys -t bench $setup_keys && sleep 0.3
    for ((k = 1; k <= keys_per_run; k++)); do
      key=${timed_keys[(k - 1) % ${#timed_keys[@]}]}
      capture; below_menu; before=$below
      now_us; start=$now
      t send-keys -t bench "$key"
      changed=
      while :; do
        capture; now_us; below_menu
        if [[ $below != "$before" ]]; then changed=$((now - start)); break; fi
        if ((now - start > timeout_us)) || pane_dead; then break; fi
      done
      if [ -z "$changed" ]; then notes+=("run $run: key $key did not change the screen"); break; fi
      keystrokes+=("$changed")
      sleep 0.05
    done
  fi
  last_screen=$screen
  t kill-session -t bench >/dev/null 2>&1
done

echo "tracker_tmux: $name in tmux ($term, 80x25), $runs starts, keys ${timed_keys[*]}"
echo "  exec -> first complete frame (\"$ready_text\" and \"$status_text\"): $(summary "${frames[@]}")"
echo "  keystroke -> redrawn screen: $(summary "${keystrokes[@]}")"
if ((${#notes[@]})); then
  printf '  note: %s\n' "${notes[@]}" | head -5
  if ((${#frames[@]} == 0)); then
    echo "  last screen:"
    printf '%s\n' "$last_screen" | sed '/^$/d; s/^/    | /' | head -10
  fi
fi
exit 0
