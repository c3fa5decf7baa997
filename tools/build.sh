# Shared by ./play and ./check, which source it from the repository's root.

preset=${WILDMERE_PRESET:-release}
jobs=${WILDMERE_JOBS:-$(nproc)}

say() {
    printf '\033[1m== %s\033[0m\n' "$*"
}

install_packages() {
    local wanted installed missing sudo=()
    wanted=$(grep -vE '^(#|$)' packages.txt | sort)
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
    mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed"))
    if ((${#missing[@]} == 0)); then
        return
    fi
    if ((EUID != 0)); then
        sudo=(sudo)
    fi
    say "Installing ${#missing[@]} packages"
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build [TARGET...]: everything when no target is named.
build() {
    install_packages
    if [[ ! -f build/$preset/build.ninja ]]; then
        say "Configuring ($preset)"
        cmake --preset "$preset" --log-level=WARNING >/dev/null
    fi
    say "Building ($preset)"
    ninja -C "build/$preset" -j "$jobs" -k 10 ${WILDMERE_QUIET:+--quiet} "$@"
}
