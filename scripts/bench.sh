#!/usr/bin/env bash
# Runs every benchmark program of a build (release by default) pinned to one
# core and prints all their figures in one table: scripts/bench.sh [preset] [filter]
# Each program's own figures (CSV) are kept under build/<preset>/bench/results/.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
filter="${2:-.}"
bench_dir="build/$preset/bench"
[[ -d "$bench_dir" ]] || { echo "No benchmarks in $bench_dir: run scripts/build.sh $preset first" >&2; exit 1; }
results="$bench_dir/results"
mkdir -p "$results"
core="${MERGESIEGE_BENCH_CORE:-3}"
shopt -s nullglob
programs=("$bench_dir"/bench_*)
(( ${#programs[@]} > 0 )) || { echo "No benchmark programs in $bench_dir" >&2; exit 1; }
rm -f "$results"/*.csv
for program in "${programs[@]}"; do
  [[ -x "$program" && -f "$program" ]] || continue
  name="$(basename "$program")"
  # One run per benchmark family: a CSV file holds one set of counters, and families count different things.
  families=$("$program" --benchmark_list_tests --benchmark_filter="$filter" 2>/dev/null | cut -d/ -f1 | uniq)
  for family in $families; do
    taskset -c "$core" "$program" --benchmark_filter="^$family(/|\$)" --benchmark_out="$results/$name--$family.csv" \
      --benchmark_out_format=csv >/dev/null 2>"$results/$name--$family.log" ||
      echo "$name $family failed: see $results/$name--$family.log" >&2
  done
done
printf '%-22s %-36s %14s %14s\n' "program" "benchmark" "time" "cpu"
for csv in "$results"/*.csv; do
  program="$(basename "$csv" .csv)"
  program="${program%%--*}"
  # The CSV starts after the context lines, at its header row.
  awk -F, -v program="${program#bench_}" '
    /^name,/ { table = 1; next }
    table && NF >= 5 {
      gsub(/"/, "", $1)
      printf "%-22s %-36s %11.3f %-2s %11.3f %-2s\n", program, $1, $3, $5, $4, $5
    }' "$csv"
done
# The drawn game's resident memory (peak, steady), when this build can draw.
if [[ "memory" =~ $filter && -x "build/$preset/app/mergesiege" ]] && grep -q "MERGESIEGE_WINDOWED:BOOL=ON" "build/$preset/CMakeCache.txt"; then
  DISPLAY= bash scripts/memory.sh "$preset"
fi
