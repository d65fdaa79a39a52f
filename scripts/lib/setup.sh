# shellcheck shell=bash
# Shared by scripts/play and scripts/test, which have changed to the project's top folder.

# install_packages play|test|fuzz: installs those of packages.txt that are missing.
install_packages() {
    local wanted installed missing as_root=()
    wanted=$(awk -v use="$1" '/^[a-z]/ && (NF == 1 || $NF == use) { print $1 }' scripts/lib/packages.txt | sort -u)
    # shellcheck disable=SC2086
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null |
        awk '$1 == "installed" { print $2 }' | sort -u || true)
    missing=$(comm -23 <(echo "$wanted") <(echo "$installed") | xargs)
    [[ -n $missing ]] || return 0

    echo "Installing Debian packages: $missing"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    # shellcheck disable=SC2086
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

# build PRESET [TARGET]. Warnings are errors in CI, but never stop a player with a newer compiler.
build() {
    if [[ -n ${CI:-} ]]; then
        cmake --preset "$1" -DTESSARAL_WERROR=ON >/dev/null
    elif [[ ! -f build/$1/build.ninja ]]; then
        cmake --preset "$1" >/dev/null
    fi
    cmake --build "build/$1" --target "${2:-all}"
}
