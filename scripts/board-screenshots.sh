#!/usr/bin/env bash
# Photographs the board as a player sees it, in Russian and English: the fresh
# board of a new player, a full board with every kind of warrior, the settings
# and reward windows, and the full board on a narrow phone, a tall phone and a
# landscape window. Everything is drawn offscreen.
#
#   scripts/board-screenshots.sh [OUTPUT_FOLDER]     (default build/board-screenshots)
#
# Needs a release build (scripts/build.sh release).
set -euo pipefail
cd "$(dirname "$0")/.."
game=build/release/app/mergesiege
out=${1:-build/board-screenshots}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# A script that buys every extra cell and builds a board of every kind: a
# stack of a level is two stacks of the level below dragged together, and each
# purchase lands on the first free cell.
python3 - "$work/full-board.txt" <<'PY'
import sys
cells = list(range(12)) + list(range(13, 17))  # the starting cells, then the bought ones (12 is the trash)
taken = set()
lines = ["wait 4"] + ["click BuyCellButton"] * 4

def buy(button):
    cell = next(c for c in cells if c not in taken)
    taken.add(cell)
    lines.append(f"click {button}")
    return cell

def make(button, level):
    if level == 1:
        return buy(button)
    target = make(button, level - 1)
    other = make(button, level - 1)
    lines.append(f"drag-cell {other} {target}")
    taken.discard(other)
    return target

# The highest swordsman merges into a giant, the highest archer into an elephant.
for button, level in [("SwordmanButton", 6), ("ArcherButton", 6), ("SwordmanButton", 5), ("ArcherButton", 5),
                      ("SwordmanButton", 4), ("ArcherButton", 4), ("SwordmanButton", 3), ("ArcherButton", 3),
                      ("SwordmanButton", 2), ("ArcherButton", 2), ("SwordmanButton", 1), ("ArcherButton", 1)]:
    make(button, level)
lines += ["click UnitAmountButton"] * 6 + ["wait 2", "quit"]
open(sys.argv[1], "w").write("\n".join(lines) + "\n")
PY

shoot() {  # shoot NAME DATA_FOLDER LANGUAGE [extra options...]
  local name=$1 data=$2 lang=$3
  shift 3
  rm -f "$out/$name-$lang.png"
  # A script that opens a window waits past the picture, so the run ends by cutting it short.
  "$game" --headless --data-dir "$data" --lang "$lang" --screenshot "$out/$name-$lang.png" "$@" >"$work/$name.log" 2>&1 || true
  [[ -f "$out/$name-$lang.png" ]] || { cat "$work/$name.log"; exit 1; }
  echo "$out/$name-$lang.png"
}

for lang in ru en; do
  fresh="$work/fresh-$lang"
  shoot fresh "$fresh" "$lang" --seconds 5

  full="$work/full-$lang"
  "$game" --headless --data-dir "$full" --lang "$lang" --pref MergeTutorial=5 --pref CurrencyAmount=2000000 \
    --script "$work/full-board.txt" >"$work/full-board-$lang.log" 2>&1 || { cat "$work/full-board-$lang.log"; exit 1; }
  shoot full "$full" "$lang" --seconds 4
  for size in 360x800 540x960 1280x720; do shoot "full-$size" "$full" "$lang" --seconds 4 --window-size "$size"; done

  printf 'wait 4\nclick SettingsButton\nwait 10\n' >"$work/settings.txt"
  shoot settings "$full" "$lang" --seconds 5 --script "$work/settings.txt"
  printf 'wait 4\nclick CurrencyButton\nwait 10\n' >"$work/reward.txt"
  shoot reward "$full" "$lang" --seconds 5 --script "$work/reward.txt"
done
