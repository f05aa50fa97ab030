#!/usr/bin/env bash
# Builds the game if need be, and opens it.
set -euo pipefail
cd "$(dirname "$0")"

scripts/build.sh release saltmarrow
exec build/release/saltmarrow
