# What run.sh and test.sh share. Both source this from the project's root.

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
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# configure DIR [OPTION...]
configure() {
    cmake -S . -B "$1" -G Ninja --log-level=WARNING "${@:2}"
}
