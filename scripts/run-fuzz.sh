#!/usr/bin/env bash
# Builds the fuzz targets with clang (a build of its own under build/fuzz, with
# the sanitizers on) and runs each over seeds made by our writer, sharing the
# time between them: the save file reader, then the board loader.
#   scripts/run-fuzz.sh [SECONDS]    default 60 in all; exits non-zero when a fuzzer finds a crash
set -euo pipefail

seconds="${1:-60}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${MERGESIEGE_FUZZ_BUILD:-$root/build/fuzz}"
targets=(fuzz_save_reader fuzz_board_loader)
share=$(( seconds / ${#targets[@]} ))
(( share > 0 )) || share=1

# A build folder made when the fuzz targets were a CMake project of their own is started afresh.
if [ -f "$build/CMakeCache.txt" ] && ! grep -qx "CMAKE_HOME_DIRECTORY:INTERNAL=$root" "$build/CMakeCache.txt"; then
  rm -rf "$build"
fi
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMERGESIEGE_FUZZ=ON -DMERGESIEGE_SANITIZE=ON -DMERGESIEGE_WINDOWED=OFF -DMERGESIEGE_BENCH=OFF >/dev/null
cmake --build "$build" -j "${MERGESIEGE_JOBS:-8}" --target "${targets[@]}" make_seed_corpus

mkdir -p "$build/artifacts"
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  "$build/fuzz/make_seed_corpus" "$corpus"
  echo "== $target for $share s =="
  "$build/fuzz/$target" -max_total_time="$share" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$build/artifacts/$target-" -print_final_stats=1 "$corpus"
done
