# What the scripts share. They source this from the project's root.

cannot_install() {
    echo "${0##*/}: cannot install those, as $1" >&2
    exit 1
}

# install_packages GROUP...: installs what is missing of those groups of packages.txt.
install_packages() {
    local group package missing=() sudo=()
    for group; do
        for package in $(sed -n "/^\[$group\]/,/^\$/{/^[a-z]/p}" packages.txt); do
            [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
        done
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null ||
            cannot_install "there is no sudo: run this as root, install them yourself, or give $(id -un) sudo."
        # sudo asks on the terminal, if it asks.
        sudo -n true 2>/dev/null || (: </dev/tty) 2>/dev/null ||
            cannot_install "sudo wants a password and there is no terminal to ask on: run this from a terminal or as root, or install them yourself."
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# configure DIR [OPTION...]
configure() {
    cmake -S . -B "$1" -G Ninja --log-level=WARNING "${@:2}"
}
