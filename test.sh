#!/usr/bin/env bash
# Builds everything and runs every test, without a display. Arguments go to CTest: ./test.sh -R play.island
set -euo pipefail
cd "$(dirname "$0")"

scripts/build.sh release
ctest --preset release --parallel "$(nproc)" "$@"
