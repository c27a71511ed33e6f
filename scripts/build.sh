#!/usr/bin/env bash
# Configures and builds one preset (debug, release or asan): scripts/build.sh release
# MERGESIEGE_WERROR=ON turns our own warnings into errors (CI sets it).
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
jobs="${MERGESIEGE_JOBS:-$(nproc)}"
cmake --preset "$preset" -DMERGESIEGE_WERROR="${MERGESIEGE_WERROR:-OFF}" >/dev/null
cmake --build --preset "$preset" -j "$jobs"
