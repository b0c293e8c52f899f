# Sourced by ./play and ./check. Run on its own, as `bash tools/packages.sh GROUP...`, it prints the packages of those
# groups that are missing, one a line, for root's command below.

# missing_packages GROUP...: prints the packages of those groups in packages.txt that are not installed.
missing_packages() {
    local list group package
    list=$(dirname "${BASH_SOURCE[0]}")/../packages.txt
    for group in "$@"; do
        for package in $(awk -v wanted="[$group]" '/^\[/ { on = $0 == wanted; next } on && /^[a-z]/' "$list"); do
            dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || echo "$package"
        done
    done
}

# install_packages GROUP...: installs the packages of those groups in packages.txt that are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system; make sure that you have what packages.txt lists." >&2
        return
    fi

    local missing
    mapfile -t missing < <(missing_packages "$@")
    ((${#missing[@]})) || return 0

    local as_root=()
    if ((EUID != 0)); then
        command -v sudo >/dev/null || explain_missing "${#missing[@]}" "$@"
        as_root=(sudo)
    fi

    local log bytes
    log=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build/install.log
    mkdir -p "${log%/*}"
    : >"$log"
    echo "Installing ${#missing[@]} $(plural ${#missing[@]} package) from packages.txt; the details go to $log."
    "${as_root[@]}" apt-get update </dev/null >>"$log" 2>&1 || install_failed "$log"
    bytes=$(apt-get install --print-uris -qq --no-install-recommends "${missing[@]}" 2>/dev/null |
        awk '{ sum += $3 } END { print sum + 0 }') || bytes=0
    if ((bytes >= 1000000)); then
        echo "About $(((bytes + 500000) / 1000000)) MB to download; this takes a few minutes."
    elif ((bytes > 0)); then
        echo "About $(((bytes + 999) / 1000)) kB to download."
    fi
    # With its output in the log, a question from dpkg would wait unseen; with nothing to read, it fails instead.
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" \
        </dev/null >>"$log" 2>&1 || install_failed "$log"
    echo "Installed."
}

# explain_missing COUNT GROUP...: tells someone without root or sudo what root should run, and stops.
explain_missing() {
    local count=$1 more
    shift
    {
        echo "Quorvane needs $count more $(plural "$count" package) from packages.txt. As root, run:"
        root_command "$@"
        # ./check wants ./play's packages and its own; whoever asks root for the one can ask for both at once.
        if [[ $* == play ]]; then
            more=$(missing_packages check | wc -l)
            if ((more > 0)); then
                echo "./check needs $more more. To install what both need at once, run this instead:"
                root_command play check
            fi
        fi
    } >&2
    exit 1
}

# root_command GROUP...: prints, ready to paste as it stands, the command that installs what those groups lack.
root_command() {
    local script
    script=$(printf %q "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/packages.sh")
    echo "    apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \$(bash $script $*)"
}

# plural N WORD: the word, with an s unless N is 1.
plural() {
    if (($1 == 1)); then
        echo "$2"
    else
        echo "$2s"
    fi
}

install_failed() {
    echo "apt-get failed. The end of $1:" >&2
    tail -n 15 "$1" >&2
    exit 1
}

if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
    missing_packages "$@"
fi
