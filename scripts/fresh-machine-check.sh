#!/usr/bin/env bash
# Runs the README's test command on a fresh, minimal Debian 12 (the workplace's fresh-machine
# tool: a clean chroot on a clone of the committed HEAD) whenever the files that decide how the
# project is installed and built differ from the last set that passed there. A package that only
# this machine has shows up here, not on a new player's machine.
#   scripts/fresh-machine-check.sh [--force]
# FRESH_MACHINE names the tool (default: ../shared/tools/fresh-machine beside the checkout).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
tool="${FRESH_MACHINE:-$root/../shared/tools/fresh-machine}"
stamp="${XDG_CACHE_HOME:-$HOME/.cache}/mergesiege/fresh-machine-passed"

# The committed install and build files, by content.
inputs_key="$(git ls-files -s -- scripts/install-deps.sh scripts/build.sh scripts/test.sh CMakePresets.json \
  cmake '*CMakeLists.txt' | sha256sum | cut -d' ' -f1)"

if [ "${1:-}" != "--force" ] && [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$inputs_key" ]; then
  echo "fresh-machine-check: install and build files unchanged since the last fresh-machine pass"
  exit 0
fi
if [ ! -x "$tool" ] || [ "$(id -u)" -ne 0 ]; then
  echo "fresh-machine-check: skipped (needs root and $tool); scripts/check-deps.sh still guards the package list" >&2
  exit 0
fi
if [ -n "$(git status --porcelain -- scripts cmake CMakePresets.json '*CMakeLists.txt')" ]; then
  echo "fresh-machine-check: uncommitted install or build changes; the fresh machine sees only HEAD" >&2
fi

echo "fresh-machine-check: install or build files changed: running ./scripts/test.sh on a fresh Debian 12"
"$tool" "$root" ./scripts/test.sh
mkdir -p "$(dirname "$stamp")"
echo "$inputs_key" >"$stamp"
echo "fresh-machine-check: passed on a fresh Debian 12"
