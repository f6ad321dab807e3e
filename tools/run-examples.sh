#!/usr/bin/env bash
# The main job: the development host plays every example scenario through the built plug-ins
# and prints what a person would have seen.
set -euo pipefail
build=${1:-build}
host="$build/bin/devhost"
status=0
for scenario in examples/*-scenario.json; do
  echo "================ $scenario"
  "$host" run "$scenario" --plugins "$build/plugins" || status=$?
done
exit $status
