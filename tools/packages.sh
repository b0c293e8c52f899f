# Sourced by ./play and ./check.

# install_packages GROUP...: installs the packages of those groups in packages.txt that are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system; make sure that you have what packages.txt lists." >&2
        return
    fi

    local group package missing=()
    for group in "$@"; do
        for package in $(awk -v wanted="[$group]" '/^\[/ { on = $0 == wanted; next } on && /^[a-z]/' packages.txt); do
            dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
        done
    done
    ((${#missing[@]})) || return 0

    echo "Installing missing packages: ${missing[*]}"
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
