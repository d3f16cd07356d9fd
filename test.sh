#!/usr/bin/env bash
# Usage: ./test.sh [--sanitize]
# Builds everything and runs every test; needs no display. --sanitize: under AddressSanitizer and UBSan.
set -euo pipefail

cd "$(dirname "$(realpath "$0")")"
source scripts/setup.sh
install_packages run test

find src sample bench tests \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run --Werror

build=build
options=(-DQV_TESTS=ON)
if [[ ${1:-} == --sanitize ]]; then
    build=build-sanitize
    options+=(-DQV_SANITIZE=ON)
fi
configure "$build" "${options[@]}"
cmake --build "$build"

unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
ctest --test-dir "$build" --parallel "$(nproc)" --output-on-failure --no-tests=error
