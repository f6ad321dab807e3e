#!/usr/bin/env bash
# Runs the built fuzz targets within one total time budget, shared evenly by the targets (at least
# MIN_SECONDS each); any crash, sanitizer finding or leaked block fails. Each target keeps its
# corpus under the build folder between runs.
#
#   tools/run-fuzz.sh [BUILD] [TOTAL_SECONDS] [TARGET]
#
# With TARGET (e.g. tqzsen_fuzz) only that target runs, for the whole budget.
set -euo pipefail
build=${1:-build-fuzz}
total=${2:-600}
only=${3:-}
min_seconds=${MIN_SECONDS:-10}
shopt -s nullglob
targets=()
for t in "$build"/fuzz/*_fuzz; do
  if [ -z "$only" ] || [ "$(basename "$t")" = "$only" ]; then targets+=("$t"); fi
done
if [ ${#targets[@]} -eq 0 ]; then
  if [ -n "$only" ]; then
    echo "no fuzz target $only in $build/fuzz" >&2
    exit 2
  fi
  echo "no fuzz targets built"
  exit 0
fi
seconds=$(( total / ${#targets[@]} ))
[ "$seconds" -ge "$min_seconds" ] || seconds=$min_seconds
echo "fuzzing ${#targets[@]} target(s) for ${seconds}s each (budget ${total}s)"
status=0
for t in "${targets[@]}"; do
  name=$(basename "$t")
  corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  echo "== fuzzing $name for ${seconds}s"
  TQZ_PLUGIN_DIR="$build/plugins" ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "$t" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=1 "$corpus" > "$build/$name.log" 2>&1 \
    || status=$?
  tail -n 12 "$build/$name.log"
  if [ "$status" -ne 0 ]; then
    echo "$name failed (exit $status); its output is in $build/$name.log" >&2
    exit "$status"
  fi
done
