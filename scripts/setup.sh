# Shared set-up of the run, test and screenshot commands, sourced by each:
# installs the Debian packages that are missing, starts a virtual display
# when there is none, builds a tree, prepares Wine.

VORLIN_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export VORLIN_ROOT

# Installs every named package that is not installed yet.
install_missing_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Starts Xvfb on a free display unless one is set; VORLIN_XVFB_PID is set
# when this started it.
VORLIN_XVFB_PID=
ensure_display() {
    [ -n "${DISPLAY:-}" ] && return 0
    local number_file
    number_file=$(mktemp)
    # Room for the main window at 192 DPI.
    Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
    VORLIN_XVFB_PID=$!
    local waited=0
    while [ ! -s "$number_file" ]; do
        if [ $waited -ge 100 ] || ! kill -0 "$VORLIN_XVFB_PID" 2>/dev/null; then
            echo "Xvfb did not start" >&2
            return 1
        fi
        sleep 0.1
        waited=$((waited + 1))
    done
    export DISPLAY=":$(cat "$number_file")"
    rm -f "$number_file"
    echo "No display was set: started Xvfb on $DISPLAY"
}

stop_display() {
    [ -n "$VORLIN_XVFB_PID" ] && kill "$VORLIN_XVFB_PID" 2>/dev/null
    VORLIN_XVFB_PID=
}

# The fuzz targets (tests/fuzz/fuzz_NAME.cpp), and the folder of target
# NAME's seeds among those make_fuzz_seeds writes into FOLDER: fuzz_seeds
# FOLDER NAME.
fuzz_targets=(bitmap_reader bitmap_insert stream_decoder stream_round_trip png_reader picture_import)
fuzz_seeds() {
    case $2 in
    stream_decoder | stream_round_trip) echo "$1/stream-seeds" ;;
    png_reader) echo "$1/png-seeds" ;;
    picture_import) echo "$1/import-seeds" ;;
    *) echo "$1/seeds" ;;
    esac
}

# configure_and_build BUILD_DIR [cmake options...]
configure_and_build() {
    local build_dir=$1
    shift
    cmake -S "$VORLIN_ROOT" -B "$build_dir" "$@" >/dev/null
    cmake --build "$build_dir" --parallel "$(nproc)" -- --no-print-directory >/dev/null
}

# Wine's own Mono and Gecko installers would ask on the first start.
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEDEBUG=-all
# Wine sees Linux file names outside ASCII only under a UTF-8 locale.
if [ "$(locale charmap 2>/dev/null)" != "UTF-8" ]; then
    export LC_ALL=C.UTF-8
fi

# prepare_wine_prefix PREFIX LOG: makes the Wine prefix if it is not there
# yet, with Wine's set-up messages going to LOG; says so first, since it
# takes a while.
prepare_wine_prefix() {
    local prefix=$1 log=$2
    [ -f "$prefix/system.reg" ] && return 0
    echo "First start: preparing Wine in $prefix (once, up to half a minute)"
    mkdir -p "$(dirname "$log")"
    if ! WINEPREFIX="$prefix" wineboot -i </dev/null >"$log" 2>&1; then
        echo "Wine could not prepare $prefix; its messages are in $log" >&2
        return 1
    fi
}

# start_test_wine BUILD_DIR: the tests' own Wine prefix, BUILD_DIR/wine-prefix,
# made on first use, its server kept running and its services started first,
# with their output going nowhere: started by a test, they would hold CTest's
# pipes open. stop_test_wine ends its server.
start_test_wine() {
    export WINEPREFIX="$1/wine-prefix"
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        prepare_wine_prefix "$WINEPREFIX" "$1/wine-setup.log"
        # Without a window manager Wine waits on every window that closes unless
        # its windows are unmanaged; a crash must not wait for a debugger dialog.
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
        wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
    fi
    wineserver -k >/dev/null 2>&1 || true
    wineserver -p </dev/null >/dev/null 2>&1
    wine cmd /c exit </dev/null >/dev/null 2>&1
    # 96 DPI: the layout test sets other values for processes of its own and
    # puts this one back, unless its timeout stopped it.
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1
    keep_wine_desktop
}

# The desktop's own process, kept running for the tests: started by the first
# window of a test, it would hold that test's pipes for a second after the
# test ends, and end soon after, to be started again by the next one. Each
# Wine process above started one that ends a moment after it; ours is started
# once that has gone, or it would find the desktop taken and end at once.
keep_wine_desktop() {
    local waited=0
    while pgrep -f 'explorer\.exe /desktop' >/dev/null && [ $waited -lt 100 ]; do
        sleep 0.1
        waited=$((waited + 1))
    done
    wine explorer.exe /desktop </dev/null >/dev/null 2>&1 &
}

stop_test_wine() {
    wineserver -k >/dev/null 2>&1 || true
}
