#!/usr/bin/env bash
# Usage: readmes-in-step.sh SOURCE_DIR
# README.md and README.ja.md say the same: they have as many sections, table rows, list items and lines of commands,
# and name the same links, commands, options and paths. Prints what differs.
set -euo pipefail

cd "$1"
# What can be compared across the languages, one item a line.
outline() {
    echo "sections $(grep -c '^#' "$1")"
    echo "table rows $(grep -c '^|' "$1")"
    echo "list items $(grep -cE '^ *(-|[0-9]+\.) ' "$1")"
    echo "command lines $(grep -c '^    [^ ]' "$1")"
    grep -oE '\]\([^)]*\)|src="[^"]*"' "$1" | sed -E 's/^(\]\(|src=")/link /; s/[)"]$//' | grep -v README |
        sort -u
    # After any character that cannot be part of a name, as Japanese writes 。--option too
    grep -oE '(^|[^-a-zA-Z0-9_./])(\./|--|(build|scripts|src|docs|schema|sample-data)/)[-a-zA-Z0-9_./]*' "$1" |
        sed -E 's/^[^-a-zA-Z0-9_./]*/name /' | sort -u
}

diff --label README.md --label README.ja.md <(outline README.md) <(outline README.ja.md)
