#!/usr/bin/env bash
# Resident memory of the drawn game: the peak and the steady RSS of an
# offscreen screenshot run of the board and of a battle (two rasteriser
# threads, each run with a fresh data folder), one line each.
#
#   scripts/memory.sh [preset] [--detail]     (default release)
#
# With --detail every run prints its RSS every fifth of a second split by kind of
# mapping (scripts/memory.py). With DISPLAY set, the board is also measured in
# a window there for 30 s (for example under `Xvfb :86`). The one-line form is
# the memory part of scripts/bench.sh's table (peak and steady in place of
# time and cpu).
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
detail="${2:-}"
game="build/$preset/app/mergesiege"
[[ -x "$game" ]] || { echo "No game in build/$preset: run scripts/build.sh $preset first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LP_NUM_THREADS=2

# Four warriors deployed 14 s into a battle against the first castle.
printf '%s\n' 'wait 4' 'click SwordmanButton' 'click SwordmanButton' 'click ArcherButton' 'click ArcherButton' \
  'click BattleButton' 'wait 1' 'deploy Swordman 0 -14 2' 'deploy Archer 2 -14 2' 'wait 60' >"$work/battle.txt"
battle=(--pref MergeTutorial=5 --pref FightTutorialShown=101 --pref CurrencyAmount=1000 --script "$work/battle.txt")

measure() {  # measure NAME [game options...]
  local name=$1
  shift
  local report=(--table --label "$name")
  [[ "$detail" == --detail ]] && report=()
  python3 scripts/memory.py "${report[@]}" -- "$game" --data-dir "$work/$name" "$@" || true
}

measure "offscreen board 10 s" --headless --screenshot "$work/board.png" --seconds 10
measure "offscreen battle 14 s" --headless "${battle[@]}" --screenshot "$work/battle.png" --seconds 14
if [[ -n "${DISPLAY:-}" ]]; then measure "window board 30 s" --seconds 30; fi
