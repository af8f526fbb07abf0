# Shared by ./play, ./check and scripts/fuzz, which source it with ROOT set to the top of the repository.

# Prints the package list: all of it for "check", the part above [check] otherwise.
listed_packages() {
    local last='/^\[check\]/q'
    [ "$1" = check ] && last='/^\[check\]/d'
    sed -e "$last" "$ROOT/packages.txt" | grep -E '^[a-z0-9]'
}

install_packages() {
    local package missing=() as_root=()
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        [ -d "$ROOT/build" ] || echo "This is not a Debian system. Install its equivalents of:" \
            $(listed_packages "$1") >&2
        return
    fi
    for package in $(listed_packages "$1"); do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}" >&2
    if [ "$(id -u)" != 0 ]; then
        command -v sudo >/dev/null || { echo "There is no sudo. Install them as root, then try again." >&2; exit 1; }
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Every build takes as many jobs as CMAKE_BUILD_PARALLEL_LEVEL allows, else one for each processor: a clang build of
# the fuzzing harnesses given more would crowd a machine that others share.
build_preset() {
    (
        cd "$ROOT"
        [ -f "build/$1/build.ninja" ] || cmake --preset "$1" --log-level=WARNING
        cmake --build --preset "$1" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
    ) >&2
}
