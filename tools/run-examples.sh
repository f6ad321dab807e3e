#!/usr/bin/env bash
# The main job: the development host plays the examples through the built plug-ins.
set -euo pipefail
build=${1:-build}
host="$build/bin/devhost"
plugins="$build/plugins"

echo "== handshake of the framework's test plug-in, English host"
"$host" handshake "$plugins/TqzFix.so"
echo "== the same, French host (the satellite supplies the resources)"
"$host" handshake "$plugins/TqzFix.so" --language 1036
