#!/usr/bin/env bash
# build.sh PRESET [TARGET...]: installs what is missing, and builds in build/PRESET.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1
shift

scripts/install-packages.sh
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
cmake --build --preset "$preset" --target "${@:-all}"
