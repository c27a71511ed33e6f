#!/usr/bin/env bash
# Soak: the bot plays LEVELS battles (100 by default) of a fresh install under the address, leak and
# undefined-behaviour sanitizers, checking the board save file after every level. It passes when
# the run ends cleanly, the log holds no warning or error, and memory stays flat: the peak resident
# memory over the last tenth of the levels within 10 % of that over the levels 10-20 % in. Memory is
# judged from 50 levels on, where both stretches play castles drawn from the same late ones; a
# shorter soak (CI's) prints the figures only, since its first levels have the smallest castles.
#   scripts/soak.sh [LEVELS]    needs LEVELS >= 10; builds the asan preset first
# SOAK_DIR keeps the run's folder (default: a new temporary folder).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
levels="${1:-100}"
[ "$levels" -ge 10 ] || { echo "soak: play at least 10 levels" >&2; exit 2; }
bash "$root/scripts/build.sh" asan >/dev/null
folder="${SOAK_DIR:-$(mktemp -d -t mergesiege-soak-XXXXXX)}"
mkdir -p "$folder"
echo "soak: $levels levels under the sanitizers in $folder"

# The sanitizer keeps freed memory in quarantine, up to 256 MB by default, filling it over the first
# few dozen levels: a small one fills within the first level, so that the peaks compare what the
# game itself holds. Leaks are still reported at exit. The thread-local blocks of libraries loaded
# at run time are not intercepted: GCC 12's runtime can misread one and crash the leak checker.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:quarantine_size_mb=16:intercept_tls_get_addr=0}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/tests/lsan.supp:print_suppressions=0}"
status=0
"$root/build/asan/app/mergesiege" autoplay --levels "$levels" --json --check-saves --data-dir "$folder/data" \
  >"$folder/levels.jsonl" 2>"$folder/stderr.log" || status=$?
if [ "$status" -ne 0 ]; then
  echo "soak: autoplay ended with exit code $status" >&2
  tail -n 20 "$folder/stderr.log" >&2
  exit 1
fi
if grep -E '\[(warning|error|critical)\]|ERROR: |runtime error:' "$folder/data/mergesiege.log" "$folder/stderr.log" >&2; then
  echo "soak: the log has warnings or errors (above)" >&2
  exit 1
fi
python3 - "$folder/levels.jsonl" "$levels" <<'PY'
import json, sys
path, levels = sys.argv[1], int(sys.argv[2])
rows = [json.loads(line) for line in open(path) if line.startswith('{"played"')]
if len(rows) != levels:
    sys.exit(f"soak: {len(rows)} of {levels} levels were reported")
def peak(first, last):  # played numbers, both included
    return max(r["peakRssKb"] for r in rows if first <= r["played"] <= last)
early = peak(levels // 10, levels // 5)
late = peak(levels - levels // 10, levels)
won = sum(r["outcome"] == "win" for r in rows)
print(f"soak: {won} of {levels} won; peak memory {early} kB at levels {levels // 10}-{levels // 5}, "
      f"{late} kB at {levels - levels // 10}-{levels}")
if levels >= 50 and late > early * 1.10:
    sys.exit(f"soak: memory grew by {100 * (late / early - 1):.1f} % (more than 10 %)")
print("soak: passed")
PY
