#!/usr/bin/env bash
# Usage: setup-without-root.sh SOURCE_DIR
# As a user who is not root, with a package to install, setup says in one line what to do and fails: on a machine
# without sudo, and with sudo but no terminal for its password. Runs as root, to be another user.
set -euo pipefail

((EUID == 0)) || {
    echo "needs root, to act as another user"
    exit 77
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
cp "$1/scripts/setup.sh" "$work"
printf '[run]\nqv-no-such-package\n' >"$work/packages.txt"
# What setup needs, and no sudo
mkdir "$work/bin"
for tool in bash sed dpkg-query id; do
    ln -s "$(command -v "$tool")" "$work/bin"
done

failed=0
while IFS='|' read -r path words; do
    # setsid: no terminal
    status=0
    output=$(cd "$work" && setsid -w setpriv --reuid=nobody --regid=nogroup --clear-groups env -i PATH="$path" \
        bash -c 'set -euo pipefail; source setup.sh && install_packages run' test.sh 2>&1) || status=$?
    expected="Installing qv-no-such-package
test.sh: cannot install those, as $words"
    if ((status == 0)) || [[ $output != "$expected" ]]; then
        printf 'With PATH=%s, it ended with %s and said:\n%s\n\n' "$path" "$status" "$output"
        failed=1
    fi
done <<LIST
$work/bin|there is no sudo: run this as root, install them yourself, or give nobody sudo.
/usr/bin:/bin|sudo wants a password and there is no terminal to ask on: run this from a terminal or as root, or install them yourself.
LIST
exit $failed
