# shellcheck shell=bash
# shellcheck disable=SC2034 # the long runs' package lists are used by the scripts that source it
# The set-up that ./play, ./check and the long runs share. Source it from the repository's root.

readonly DEBIAN_PACKAGES=(
    build-essential cmake ninja-build ccache mold pkg-config python3 clang-format ca-certificates
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    libcurl4-openssl-dev libcpp-httplib-dev libsqlitecpp-dev libsqlite3-dev libssl-dev openssl
    nlohmann-json3-dev libpugixml-dev liblua5.4-dev libtsl-ordered-map-dev
    zlib1g-dev libspdlog-dev libfmt-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev
    fonts-lxgw-wenkai librsvg2-bin abcmidi fluidsynth timgm6mb-soundfont sox libsox-fmt-base
)

say() {
    echo "== $*" >&2
}

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# The long runs' own tools, which ./play and ./check do not need; each script installs its own.
# llvm-19 holds llvm-symbolizer-19, which the sanitizers' runtime asks to name a finding's functions.
readonly FUZZ_PACKAGES=(clang-19 libclang-rt-19-dev llvm-19)
readonly TIDY_PACKAGES=(clang-tidy-19)
readonly PICTURE_PACKAGES=(imagemagick)
readonly REAL_WINDOW_PACKAGES=(xvfb xdotool)
# bindfs mounts the survival test's folder whose modes cannot be changed, as on a FAT stick;
# dosfstools and fusefat make and mount a real FAT disk, which also keeps no shared memory for
# SQLite's log. The tests that use them are skipped without them.
readonly SURVIVAL_PACKAGES=(bindfs dosfstools fusefat)

# Prints those of the given packages that are not installed.
missing_packages() {
    local installed package
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n')
    for package in "$@"; do
        [[ $'\n'$installed$'\n' == *$'\n'"installed $package"$'\n'* ]] || echo "$package"
    done
}

# Installs the given Debian packages, or those of the build when none are given.
# shellcheck disable=SC2120 # the long runs' scripts pass their own
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        say "Not a Debian system: the packages named in tools/setup.sh must be there already"
        return
    fi
    local missing
    if (($#)); then
        mapfile -t missing < <(missing_packages "$@")
    else
        mapfile -t missing < <(missing_packages "${DEBIAN_PACKAGES[@]}")
        # Node from any source will do, and Debian's would conflict with some of them.
        command -v node >/dev/null || missing+=(nodejs)
        command -v npm >/dev/null || missing+=(npm)
    fi
    ((${#missing[@]})) || return 0
    say "Installing ${missing[*]}"
    as_root apt-get update || say "Some package lists could not be fetched; trying with the rest"
    as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}"
}

install_glyphs() {
    local installed_from=node_modules/.installed-lock.json
    cmp --silent package-lock.json "$installed_from" && return
    say "Fetching the glyphs"
    npm ci --ignore-scripts --no-audit --no-fund
    cp package-lock.json "$installed_from"
}

# The folder that a preset of CMakePresets.json builds into.
build_folder() {
    if [[ $1 == default ]]; then echo build; else echo "build-$1"; fi
}

# The configure presets of CMakePresets.json, one a line.
presets() {
    cmake --list-presets | sed -n 's/^ *"\([^"]*\)".*/\1/p'
}

# Installs what the build needs, and configures the preset's folder (default: build/) if it is new.
set_up() {
    local preset=${1:-default} known
    install_packages
    known=$(presets)
    if [[ $'\n'$known$'\n' != *$'\n'"$preset"$'\n'* ]]; then
        say "There is no preset \"$preset\"; the presets are ${known//$'\n'/ }"
        exit 2
    fi
    install_glyphs
    if [[ ! -f $(build_folder "$preset")/build.ninja ]]; then
        say "Configuring $(build_folder "$preset")/; the first build takes some minutes"
        cmake --preset "$preset" --log-level=WARNING
    fi
}

# Sets up and builds a preset's folder, with the given options of cmake --build.
build_preset() {
    local preset=$1
    shift
    set_up "$preset"
    cmake --build "$(build_folder "$preset")" "$@"
}
