#!/usr/bin/env bash
# Usage: ./run.sh [FOLDER]
# Builds the viewer and starts it in FOLDER, or in a sample folder that is made once. A FOLDER without QV.mdb, or one
# that does not exist, is made an empty program folder first.
set -euo pipefail

fail() {
    echo "run.sh: $1" >&2
    exit 1
}

[[ -n ${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-} ]] ||
    fail "there is no display (DISPLAY is not set). Start the viewer from a desktop; ./test.sh needs none."
[[ $# -eq 0 || -n $1 && (-d $1 || ! -e $1) ]] || fail "$1 is not a folder."

root=$(dirname "$(realpath "$0")")
folder=$(realpath -m "${1:-$root/sample-data}")

cd "$root"
source scripts/setup.sh
install_packages run
[[ -f build/build.ninja ]] || configure build -DQV_TESTS=OFF
cmake --build build --target QVView qv-sample

if [[ $# -eq 0 && ! -e $folder/QV.mdb ]]; then
    build/bin/qv-sample "$folder"
elif [[ ! -e $folder/QV.mdb ]]; then
    build/bin/qv-sample "$folder" --empty
    echo "run.sh: $folder had no QV.mdb; it is now an empty program folder, as qv-sample FOLDER --empty makes one."
fi
[[ ! -d $folder/home ]] || export ORVANTA_HOME=$folder/home
cd "$folder"
exec "$root/build/bin/QVView"
