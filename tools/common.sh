# What ./run and ./check share. Sourced from the project's root.
set -euo pipefail

fail() {
    echo "lettaro: $*" >&2
    exit 1
}

install_packages() {
    command -v dpkg-query >/dev/null || fail "this needs Debian 12; elsewhere, install what packages.txt lists and use CMake"
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' packages.txt); do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing ${missing[*]}"
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq || fail "could not update the package lists"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
        fail "could not install ${missing[*]}"
}

# build FOLDER BUILD_TYPE TARGET. A folder that is already configured keeps its settings.
build() {
    [ -f "$1/build.ninja" ] || cmake -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE="$2" || fail "CMake could not configure $1"
    cmake --build "$1" --target "$3" || fail "the build failed"
}
