#!/usr/bin/env bash
# Usage: without-hosts-file.sh PROGRAM [ARGUMENT...]
# Runs the program where /etc/hosts is empty, as in a bare Debian root that has none, so that "localhost" has no address.
set -euo pipefail

[[ -e /etc/hosts ]] || exec "$@"
# Not root: as root of a namespace of its own, which may mount there.
((EUID == 0)) || exec unshare --map-root-user --mount "$0" "$@"
exec unshare --mount bash -c 'mount --bind /dev/null /etc/hosts && exec "$@"' - "$@"
