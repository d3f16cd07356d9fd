#!/usr/bin/env bash
# Usage: ./test.sh [--sanitize] [--clang]
# Builds everything and runs every test; needs no display. --sanitize: under AddressSanitizer and UBSan.
# --clang: built with Clang in place of GCC, which warns of other faults.
set -euo pipefail

sanitize=false
clang=false
for option; do
    case $option in
    --sanitize) sanitize=true ;;
    --clang) clang=true ;;
    *)
        echo "Usage: $0 [--sanitize] [--clang]" >&2
        exit 2
        ;;
    esac
done

cd "$(dirname "$(realpath "$0")")"
source scripts/setup.sh
install_packages run test

find src sample bench tests \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run --Werror

build=build
options=(-DQV_TESTS=ON)
if $sanitize; then
    build+=-sanitize
    options+=(-DQV_SANITIZE=ON)
fi
if $clang; then
    build+=-clang
    options+=(-DCMAKE_CXX_COMPILER=clang++)
fi
configure "$build" "${options[@]}"
cmake --build "$build"

unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
ctest --test-dir "$build" --parallel "$(nproc)" --output-on-failure --no-tests=error
