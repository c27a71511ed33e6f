#!/usr/bin/env bash
# Checks that everything a configured build takes from the system (the libraries it links, the
# include folders it adds, the CMake package files it found, its compiler and build tool) comes
# from a Debian package that scripts/install-deps.sh installs, directly or as a dependency.
# A file that only this machine has would otherwise pass here and break on a fresh one.
#   scripts/check-deps.sh [BUILD_DIR]    default build/release; exits 1 and names every gap
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build/release}"
ninja_file="$build/build.ninja"
cache="$build/CMakeCache.txt"
[ -f "$ninja_file" ] && [ -f "$cache" ] || { echo "check-deps: $build is not a configured build" >&2; exit 2; }

mapfile -t listed < <(bash "$root/scripts/install-deps.sh" --list)
# The packages apt would bring for the listed ones: their whole dependency closure.
declare -A provided=()
while read -r pkg; do provided["$pkg"]=1; done < <(
  apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
    --no-replaces --no-enhances "${listed[@]}" 2>/dev/null | grep -v '^ ' | sed 's/:.*//')

multiarch="$(gcc -print-multiarch 2>/dev/null || echo x86_64-linux-gnu)"
used_paths() {
  # Linked libraries, by path and by -l name.
  grep -E '^ *LINK_LIBRARIES' "$ninja_file" | tr ' ' '\n' | grep -E '^/usr/.*\.(so|a)(\.[0-9.]+)?$' || true
  grep -E '^ *LINK_LIBRARIES' "$ninja_file" | tr ' ' '\n' | sed -n 's/^-l//p' | sort -u | while read -r name; do
    for candidate in "/usr/lib/$multiarch/lib$name.so" "/usr/lib/$multiarch/lib$name.a" "/usr/lib/lib$name.so"; do
      if [ -e "$candidate" ]; then echo "$candidate"; break; fi
    done
  done
  # Include folders of our targets, other than the compiler's own /usr/include.
  grep -E '^ *(INCLUDES|FLAGS)' "$ninja_file" | tr ' ' '\n' | sed -n 's/^\(-isystem\|-I\)\?\(\/usr\/.*\)/\2/p' \
    | grep -v '^/usr/include$' || true
  # Package configuration files CMake found, and the tools it chose.
  grep -E '^[A-Za-z0-9_]+_DIR:PATH=/usr/' "$cache" | sed 's/.*=//'
  grep -E '^(CMAKE_CXX_COMPILER|CMAKE_MAKE_PROGRAM|PKG_CONFIG_EXECUTABLE):' "$cache" | sed 's/.*=//'
}

gaps=0
while read -r path; do
  [ -e "$path" ] || continue
  owners="$(dpkg-query -S "$path" 2>/dev/null || dpkg-query -S "$(readlink -f "$path")" 2>/dev/null || true)"
  owners="${owners%%: *}"
  if [ -z "$owners" ]; then
    echo "check-deps: $path belongs to no Debian package" >&2
    gaps=$((gaps + 1))
    continue
  fi
  found=0
  for owner in ${owners//,/ }; do
    [ -n "${provided[${owner%%:*}]:-}" ] && found=1
  done
  if [ "$found" -eq 0 ]; then
    echo "check-deps: $path comes from $owners, which scripts/install-deps.sh does not install" >&2
    gaps=$((gaps + 1))
  fi
done < <(used_paths | sort -u)

if [ "$gaps" -gt 0 ]; then
  echo "check-deps: $gaps gap(s): add the package(s) to scripts/install-deps.sh" >&2
  exit 1
fi
echo "check-deps: everything the build in $build uses comes from the installed package list"
