#!/usr/bin/env bash
# Usage: scripts/fresh-check.sh
# Runs .ci/run as root in a minimal Debian 12 made afresh, with only git added, on the committed HEAD of this checkout:
# what packages.txt lacks, or what the tests take for granted of a set-up machine, fails there. Needs root and Debian's
# archive, which it reaches through this machine's apt sources. The root is removed afterwards.
set -euo pipefail

fail() {
    echo "fresh-check.sh: $1" >&2
    exit 1
}

((EUID == 0)) || fail "run it as root: it makes a Debian root and enters it."
top=$(git -C "$(dirname "$(realpath "$0")")" rev-parse --show-toplevel)
commit=$(git -C "$top" rev-parse HEAD)
cd "$top"
source scripts/setup.sh
install_packages fresh-check

# This machine's sources of Debian 12, one line each with its components.
mapfile -t sources < <(apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Identifier: Packages' \
    'Origin: Debian' | awk '$2 ~ /^bookworm/ { c[$1 " " $2] = c[$1 " " $2] " " $3 } END { for (k in c) print "deb " k c[k] }' |
    sort)
((${#sources[@]})) || fail "this machine's apt sources have no Debian 12 archive (run apt-get update if they should)."

root=$(mktemp -d "${TMPDIR:-/var/tmp}/fresh-check.XXXXXX")
# --one-file-system: nothing mounted in the root is touched, should a mount outlive the run.
trap 'rm -rf --one-file-system "$root"' EXIT

start=$SECONDS
mmdebstrap --quiet --variant=minbase --include=git bookworm "$root" "${sources[@]}"
git clone --quiet --no-checkout "$top" "$root/root/qv"
git -C "$root/root/qv" checkout --quiet --detach "$commit"

# The mounts live in a namespace of their own, so they go when the run ends, however it ends.
status=0
unshare --mount --propagation private bash -c '
    set -e
    root=$1
    mount -t proc proc "$root/proc"
    mount -t sysfs sysfs "$root/sys"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs tmpfs "$root/tmp"
    exec chroot "$root" env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        TERM="${TERM:-dumb}" bash -c "cd /root/qv && .ci/run"
' - "$root" </dev/null || status=$?

echo "fresh-check.sh: .ci/run on ${commit:0:12} in a fresh Debian 12 $( ((status)) && echo "FAILED ($status)" || echo passed)" \
    "after $(((SECONDS - start) / 60)) min $(((SECONDS - start) % 60)) s."
exit "$status"
