#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: scripts/test.sh [preset]
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
bash scripts/install-deps.sh
bash scripts/build.sh "$preset"
ctest --preset "$preset" -j "${MERGESIEGE_JOBS:-$(nproc)}"
