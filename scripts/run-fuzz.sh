#!/usr/bin/env bash
# Builds the board save file reader's fuzz target with clang (a build of its
# own under build/fuzz) and runs it over seeds made by our writer.
#   scripts/run-fuzz.sh [SECONDS]    default 60; exits non-zero when the fuzzer finds a crash
set -euo pipefail

seconds="${1:-60}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${MERGESIEGE_FUZZ_BUILD:-$root/build/fuzz}"

CC=clang CXX=clang++ cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j8

corpus="$build/corpus"
mkdir -p "$corpus" "$build/artifacts"
"$build/make_seed_corpus" "$corpus"
"$build/fuzz_save_reader" -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$build/artifacts/" -print_final_stats=1 "$corpus"
