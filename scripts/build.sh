#!/usr/bin/env bash
# Configures and builds one preset (debug, release or asan): scripts/build.sh release
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
jobs="${MERGESIEGE_JOBS:-$(nproc)}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$jobs"
