# What ./run and ./check share. Sourced from the project's root.
set -euo pipefail

fail() {
    echo "lettaro: $*" >&2
    exit 1
}

# Whether sudo is there and lets this user run commands as root: without a password, or with one typed at the terminal.
may_sudo() {
    command -v sudo >/dev/null || return 1
    sudo -n true 2>/dev/null && return 0
    [ -t 0 ] && sudo -v
}

install_packages() {
    command -v dpkg-query >/dev/null || fail "this needs Debian 12 or 13; elsewhere, install what packages.txt lists and use CMake"
    local package missing=() as_root=() installed
    # What is installed, by name and by the names that installed packages provide: a package that a newer release
    # folds into another (Debian 13's qt6-base-dev provides libqt6opengl6-dev) counts as there.
    installed=$(dpkg-query -W -f='${db:Status-Status}\t${Package}\t${Provides}\n' 2>/dev/null |
        awk -F'\t' '$1 == "installed" { print $2; n = split($3, names, /, */); for (i = 1; i <= n; i++) { split(names[i], name, " "); print name[1] } }')
    for package in $(sed 's/#.*//' packages.txt); do
        grep -qxF "$package" <<<"$installed" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    [ "$(id -u)" = 0 ] || may_sudo ||
        fail "installing what packages.txt lists needs root: run this as root or as a user who may use sudo, or have these installed by hand and it goes on without installing: ${missing[*]}"
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq || fail "could not update the package lists"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
        fail "could not install ${missing[*]}"
}

# build FOLDER BUILD_TYPE TARGET. A folder that is already configured keeps its settings.
build() {
    [ -f "$1/build.ninja" ] || cmake -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE="$2" || fail "CMake could not configure $1"
    cmake --build "$1" --target "$3" || fail "the build failed"
}
